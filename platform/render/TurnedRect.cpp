#include "platform/render/TurnedRect.hpp"

#include <cmath>

namespace render {

namespace {

constexpr float kPixelTolerance = 0.05f;

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

std::optional<TurnedRect> TurnedRect::of(const display::PaintQuad& quad, int bitmapWidth, int bitmapHeight) {
    const auto& c = quad.corners;
    // Texture coordinates as the tree lays them out: u changes along the top edge only,
    // v along the left edge only.
    if (c[0].u != c[3].u || c[1].u != c[2].u || c[0].v != c[1].v || c[3].v != c[2].v) return std::nullopt;
    if (c[0].u == c[1].u || c[0].v == c[3].v) return std::nullopt;

    const float ax = c[1].x - c[0].x, ay = c[1].y - c[0].y;  // along the top edge
    const float bx = c[3].x - c[0].x, by = c[3].y - c[0].y;  // down the left edge
    const float width = std::hypot(ax, ay), height = std::hypot(bx, by);
    if (width < 1.0f || height < 1.0f) return std::nullopt;
    // A rectangle: the fourth corner closes it and the edges are square to each other.
    if (!near(c[2].x, c[0].x + ax + bx, kPixelTolerance) || !near(c[2].y, c[0].y + ay + by, kPixelTolerance)) {
        return std::nullopt;
    }
    if (std::fabs(ax * bx + ay * by) > 1e-3f * width * height) return std::nullopt;

    // The source region must be whole pixels, as atlas regions are.
    const float u0 = std::fmin(c[0].u, c[1].u) * float(bitmapWidth), u1 = std::fmax(c[0].u, c[1].u) * float(bitmapWidth);
    const float v0 = std::fmin(c[0].v, c[3].v) * float(bitmapHeight), v1 = std::fmax(c[0].v, c[3].v) * float(bitmapHeight);
    const float x0 = std::round(u0), x1 = std::round(u1), y0 = std::round(v0), y1 = std::round(v1);
    if (!near(u0, x0, 0.01f) || !near(u1, x1, 0.01f) || !near(v0, y0, 0.01f) || !near(v1, y1, 0.01f)) {
        return std::nullopt;
    }

    int flip = SDL_FLIP_NONE;
    if (c[1].u < c[0].u) flip ^= SDL_FLIP_HORIZONTAL;
    if (c[3].v < c[0].v) flip ^= SDL_FLIP_VERTICAL;
    if (ax * by - ay * bx < 0) flip ^= SDL_FLIP_VERTICAL;  // mirrored: the left edge runs up
    const double degrees = std::atan2(double(ay), double(ax)) * 180.0 / 3.14159265358979323846;
    if (flip == SDL_FLIP_NONE && std::fabs(degrees) < 1e-3) return std::nullopt;

    TurnedRect turned;
    turned.source = SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    const float cx = c[0].x + (ax + bx) / 2.0f, cy = c[0].y + (ay + by) / 2.0f;
    turned.target = SDL_FRect{cx - width / 2.0f, cy - height / 2.0f, width, height};
    turned.degrees = degrees;
    turned.flip = SDL_RendererFlip(flip);
    return turned;
}

}  // namespace render
