#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.hpp"

class ShapeDrawer {
public:
    // A 2r x 2r picture (fraction dropped), transparent but for a disc of radius r centred
    // at (r, r) in color (0xRRGGBB) at opacity alpha.
    static std::shared_ptr<display::Bitmap> getCircle(std::uint32_t color, double r, double alpha = 1);
};
