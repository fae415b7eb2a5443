/*
 * Contracts a rectangle by taking equal strips from opposite edges.
 */
#include "tarnkit/math/Geo.hpp"

display::Rectangle Geo::contractRectangle(const display::Rectangle& srcRect, int percent) {
    const double width = srcRect.width - srcRect.width * percent / 100.0;
    const double height = srcRect.height - srcRect.height * percent / 100.0;
    // 200 x 100 at (0, 0) with 20 percent becomes 160 x 80 at (20, 10).
    return {srcRect.x + (srcRect.width - width) / 2, srcRect.y + (srcRect.height - height) / 2, width, height};
}
