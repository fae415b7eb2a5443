/*
 * Builds one quad from a local rectangle, an optional texture and the inherited render state, and
 * passes it to the painter.
 */
#include "platform/display/PaintRect.hpp"

namespace display {

void paintRect(Painter& painter, const RenderState& state, BlendMode blend, const Rectangle& local,
               const Texture* texture, std::uint32_t color) {
    PaintQuad quad;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (texture) {
        const Bitmap* bitmap = texture->bitmap();
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
        const Rectangle& region = texture->region();
        // Pixel positions become fractions of the whole bitmap: a region starting at 64 in a
        // bitmap 256 wide gives u0 = 0.25.
        u0 = region.x / bitmap->width;
        u1 = region.right() / bitmap->width;
        v0 = region.y / bitmap->height;
        v1 = region.bottom() / bitmap->height;
        quad.bitmap = bitmap;
        // This points at the texture's own shared pointer and adds no reference.
        quad.owner = &texture->sharedBitmap();
    }
    const double xs[4] = {local.x, local.right(), local.right(), local.x};
    const double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
    const double us[4] = {u0, u1, u1, u0};
    const double vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        // Each corner is transformed by itself, so rotation and skew survive.
        const Point p = state.toScreen.transform(xs[i], ys[i]);
        quad.corners[std::size_t(i)] = {float(p.x), float(p.y), float(us[i]), float(vs[i])};
    }
    quad.color = color;
    quad.alpha = float(state.alpha);
    quad.saturation = float(state.saturation);
    quad.blend = blend;
    painter.draw(quad);
}

}  // namespace display
