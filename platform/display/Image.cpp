/*
 * Draws a texture through paintRect, tinted by color_. The local box uses the texture's full size,
 * while drawing covers only its stored region; without a texture the box is the default one and
 * nothing is drawn.
 */
#include "platform/display/Image.hpp"

#include "platform/display/PaintRect.hpp"

namespace display {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

Rectangle Image::localBox() const {
    if (!texture_) return {};
    return {0, 0, texture_->width(), texture_->height()};
}

void Image::render(Painter& painter, const RenderState& state) const {
    if (!texture_) return;
    // A trimmed picture's pixels sit inside its frame at (-frame.x, -frame.y).
    const Rectangle& region = texture_->region();
    const auto& frame = texture_->frame();
    // With a frame at (-3, -5) and a 20 by 10 region, the quad covers 20 by 10 starting at (3, 5).
    const Rectangle local{frame ? -frame->x : 0.0, frame ? -frame->y : 0.0, region.width, region.height};
    paintRect(painter, state, blendMode(), local, texture_.get(), color_);
}

}  // namespace display
