#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The data built into the program. A picture or font item the build lacks is empty.
class EmbededAssets {
public:
    using Bytes = std::span<const std::uint8_t>;

    static std::string_view GameMapDataXML();
    static Bytes FontTexture();
    static std::string_view FontXML();
    static Bytes GoalFontTexture();
    static std::string_view GoalFontXML();
    static Bytes ShadowLightBack();
    static Bytes LoadingText();
    static Bytes SplashScreen();
};
