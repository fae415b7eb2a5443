#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/BitmapChar.hpp"
#include "platform/display/Texture.hpp"

namespace display {

// A bitmap font read from its picture and its BMFont XML descriptor
// (font → info face/size, common lineHeight/base, chars → char id x y width height
// xoffset yoffset xadvance, kernings → kerning first second amount).
class BitmapFont {
public:
    // A glyph placed on a line, at (x, y) from the line's top-left, in font units.
    struct PlacedChar {
        const BitmapChar* glyph;
        double x;
        double y;
    };

    // Throws xml::ParseError when the descriptor is not well-formed or not a font.
    BitmapFont(std::shared_ptr<Texture> texture, std::string_view descriptor,
               std::string_view source = "font descriptor");

    const std::string& name() const { return name_; }  // the face
    double size() const { return size_; }              // native size, > 0
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return baseline_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const BitmapChar* getChar(int id) const;

    // Lays a UTF-8 text out on one line; returns the line's width in font units.
    // Characters the font lacks are skipped. `out` is cleared first.
    double layoutLine(std::string_view text, std::vector<PlacedChar>& out) const;

private:
    std::shared_ptr<Texture> texture_;
    std::string name_;
    double size_ = 1;
    double lineHeight_ = 0;
    double baseline_ = 0;
    std::unordered_map<int, BitmapChar> chars_;
};

}  // namespace display
