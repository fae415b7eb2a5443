#pragma once
// Wide pictures: the pond at a time of day, the map's water and islands, clouds, the foreground.
#include <cstdint>

#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

struct SceneLook {
    Rgba skyTop;
    Rgba skyBottom;
    Rgba hills;
    Rgba waterTop;
    Rgba waterBottom;
    Rgba bank;
    Rgba plants;
    Rgba light;            // sun or moon
    double lightX = 0.8;   // fraction of the width
    double lightY = 0.15;  // fraction of the height
    bool stars = false;
    bool rain = false;
    bool fireflies = false;
    std::uint32_t seed = 1;
};

class ScenePainter {
public:
    void pond(const Canvas& c, const SceneLook& look) const;
    void mapWater(const Canvas& c) const;
    void island(const Canvas& c, Rgba grass, std::uint32_t seed) const;
    void clouds(const Canvas& c, std::uint32_t seed) const;
    void reedsFront(const Canvas& c) const;
    // The first chapter's landing places: a bough from the top edge, a rock and a cattail whose
    // tops lie just under the points where its flies settle.
    void landingPerches(const Canvas& c, const SceneLook& look) const;
};

}  // namespace assetgen
