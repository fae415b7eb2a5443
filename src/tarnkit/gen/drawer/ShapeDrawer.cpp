/*
 * Paints a filled disc straight into a new bitmap's pixels, testing each pixel against the radius,
 * with hard edges and one opacity throughout.
 */
#include "tarnkit/gen/drawer/ShapeDrawer.hpp"

#include <algorithm>
#include <cmath>

std::shared_ptr<display::Bitmap> ShapeDrawer::getCircle(std::uint32_t color, double r, double alpha) {
    // A negative radius gives an empty bitmap, and r = 2.5 gives 5 x 5.
    const int size = std::max(0, static_cast<int>(2 * r));
    auto bitmap = std::make_shared<display::Bitmap>(size, size);
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // A pixel belongs to the disc when its centre does.
            const double dx = px + 0.5 - r;
            const double dy = py + 0.5 - r;
            // With r = 2 the corner centre lies at (-1.5, -1.5), and 4.5 > 4 leaves it unpainted.
            if (dx * dx + dy * dy > r * r) continue;
            std::uint8_t* p = &bitmap->pixels[(std::size_t(py) * std::size_t(size) + std::size_t(px)) * 4];
            p[0] = std::uint8_t(color >> 16);
            p[1] = std::uint8_t(color >> 8);
            p[2] = std::uint8_t(color);
            p[3] = opacity;
        }
    }
    return bitmap;
}
