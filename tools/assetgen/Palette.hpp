/*
 * Defines a colour value and the named constants the painters share. Painters take a constant and
 * derive tints from it with alpha and mix, which return new values and leave the constant alone.
 * Everything is constexpr, so the colours exist at compile time and can serve as default member
 * values in the look structs.
 */
#pragma once
// The one palette every picture of the game is drawn from.
#include <cstdint>

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // Reads red, green and blue from bits 16, 8 and 0 and ignores higher bits, so opacity comes
    // only from the second argument. For 0xfcaf17 the result is 252, 175 and 23, each divided by
    // 255.
    static constexpr Rgba hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    // Replaces the opacity instead of scaling it: wing has 0.6, and wing.alpha(0.5) gives 0.5, not
    // 0.3.
    constexpr Rgba alpha(double a2) const { return {r, g, b, a2}; }
    // Moves from this colour at t = 0 to o at t = 1, without clamping t. Opacity is blended as
    // well: wing.mix(greyLight, 0.3) ends at 0.6 + 0.4 * 0.3 = 0.72.
    constexpr Rgba mix(Rgba o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

namespace palette {
inline constexpr Rgba ink = Rgba::hex(0x22303a);
inline constexpr Rgba white = Rgba::hex(0xffffff);
inline constexpr Rgba cream = Rgba::hex(0xfff4dc);
inline constexpr Rgba black = Rgba::hex(0x000000);
inline constexpr Rgba skyDay = Rgba::hex(0x9fdcf5);
inline constexpr Rgba skyPale = Rgba::hex(0xe6f7ff);
inline constexpr Rgba waterDeep = Rgba::hex(0x1b4965);
inline constexpr Rgba water = Rgba::hex(0x2a7fa8);
inline constexpr Rgba waterLight = Rgba::hex(0x6cc3dd);
inline constexpr Rgba leaf = Rgba::hex(0x5aa83a);
inline constexpr Rgba leafDark = Rgba::hex(0x2f6b2a);
inline constexpr Rgba leafLight = Rgba::hex(0xa5d86a);
inline constexpr Rgba reed = Rgba::hex(0x7a8f3a);
inline constexpr Rgba mud = Rgba::hex(0x7a5a3a);
inline constexpr Rgba mudDark = Rgba::hex(0x4e3724);
inline constexpr Rgba sand = Rgba::hex(0xd9b77a);
inline constexpr Rgba frog = Rgba::hex(0x5fb548);
inline constexpr Rgba frogLight = Rgba::hex(0xb3e06a);
inline constexpr Rgba frogBelly = Rgba::hex(0xe6f5b0);
inline constexpr Rgba frogShade = Rgba::hex(0x3b8a36);
inline constexpr Rgba darkFrog = Rgba::hex(0x3c4f58);
inline constexpr Rgba darkFrogLight = Rgba::hex(0x62808a);
inline constexpr Rgba darkFrogBelly = Rgba::hex(0xa6bcc0);
inline constexpr Rgba darkFrogShade = Rgba::hex(0x26353c);
inline constexpr Rgba tongue = Rgba::hex(0xef6f8e);
inline constexpr Rgba tongueDark = Rgba::hex(0xb8405f);
inline constexpr Rgba red = Rgba::hex(0xe0413a);
inline constexpr Rgba orange = Rgba::hex(0xfcaf17);
inline constexpr Rgba yellow = Rgba::hex(0xffde4a);
inline constexpr Rgba gold = Rgba::hex(0xf2b705);
inline constexpr Rgba goldLight = Rgba::hex(0xffe98a);
inline constexpr Rgba purple = Rgba::hex(0x8a4fd0);
inline constexpr Rgba violet = Rgba::hex(0xc07ce8);
inline constexpr Rgba cyan = Rgba::hex(0x37d4e8);
inline constexpr Rgba blue = Rgba::hex(0x3a7bd5);
inline constexpr Rgba grey = Rgba::hex(0x6b7a86);
inline constexpr Rgba greyLight = Rgba::hex(0xb8c4cc);
inline constexpr Rgba brown = Rgba::hex(0x8b5a2b);
inline constexpr Rgba olive = Rgba::hex(0x7d7a2a);
// The only named colour that is not opaque, which lets the body show through a wing.
inline constexpr Rgba wing = Rgba::hex(0xdff4ff, 0.6);
inline constexpr Rgba wood = Rgba::hex(0xa86b3c);
inline constexpr Rgba woodDark = Rgba::hex(0x6e4224);
inline constexpr Rgba panel = Rgba::hex(0x2e6f4e);
inline constexpr Rgba panelLight = Rgba::hex(0x58a878);
inline constexpr Rgba button = Rgba::hex(0xf39c32);
inline constexpr Rgba buttonLight = Rgba::hex(0xffd06b);
}  // namespace palette

}  // namespace assetgen
