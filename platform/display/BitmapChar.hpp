#pragma once
#include <memory>
#include <unordered_map>

#include "platform/display/Texture.hpp"

namespace display {

// One glyph of a bitmap font, in the font's own units (its native size).
struct BitmapChar {
    int id = 0;
    std::shared_ptr<Texture> texture;  // null for glyphs without pixels (the blank)
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
    std::unordered_map<int, double> kernings;  // by the id of the glyph before this one

    double kerningAfter(int previousId) const {
        auto found = kernings.find(previousId);
        return found == kernings.end() ? 0.0 : found->second;
    }
};

}  // namespace display
