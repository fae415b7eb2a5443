/*
 * Draws a solid rectangle by handing its local box and colour to paintRect without a texture.
 */
#include "platform/display/Quad.hpp"

#include "platform/display/PaintRect.hpp"

namespace display {

Quad::Quad(double width, double height, std::uint32_t color) : width_(width), height_(height), color_(color) {}

void Quad::render(Painter& painter, const RenderState& state) const {
    paintRect(painter, state, blendMode(), localBox(), nullptr, color_);
}

}  // namespace display
