/*
 * Makes textures that share one bitmap, each with a region in that bitmap's own pixels. A view of
 * a view adds the parent's offset at creation, so no link to the parent remains.
 */
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace display {

Texture::Texture(std::shared_ptr<const Bitmap> bitmap, Rectangle region, std::optional<Rectangle> frame,
                 std::string origin)
    : bitmap_(std::move(bitmap)), region_(region), frame_(frame), origin_(std::move(origin)) {}

std::shared_ptr<Texture> Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, std::string origin) {
    // Read before the bitmap is moved; a null bitmap gives a zero region.
    const Rectangle region{0, 0, bitmap ? double(bitmap->width) : 0.0, bitmap ? double(bitmap->height) : 0.0};
    return std::make_shared<Texture>(std::move(bitmap), region, std::nullopt, std::move(origin));
}

std::shared_ptr<Texture> Texture::empty(double width, double height, std::string origin) {
    return std::make_shared<Texture>(nullptr, Rectangle{0, 0, std::max(0.0, width), std::max(0.0, height)},
                                     std::nullopt, std::move(origin));
}

std::shared_ptr<Texture> Texture::fromTexture(const Texture& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, std::string origin) {
    // Never reach outside the parent's pixels, whatever a descriptor claims.
    auto clampTo = [](double v, double hi) { return std::isfinite(v) ? std::clamp(v, 0.0, hi) : 0.0; };
    const double left = clampTo(region.x, parent.region_.width);
    const double top = clampTo(region.y, parent.region_.height);
    // Edges are clamped, not sizes: in a parent 100 wide, x 90 with width 30 becomes 90 to 100,
    // and x -10 with width 30 becomes 0 to 20.
    const double right = clampTo(region.x + region.width, parent.region_.width);
    const double bottom = clampTo(region.y + region.height, parent.region_.height);
    // A negative width puts the right edge before the left one, so the size is held at 0. The
    // frame is passed on unclamped.
    const Rectangle inBitmap{parent.region_.x + left, parent.region_.y + top, std::max(0.0, right - left),
                             std::max(0.0, bottom - top)};
    return std::make_shared<Texture>(parent.bitmap_, inBitmap, frame, std::move(origin));
}

}  // namespace display
