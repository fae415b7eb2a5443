/*
 * Keeps a box size set once by the constructor and a colour that can change at any time. The size
 * reaches the base class only through localBox(), whose corner is the local origin.
 */
#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.hpp"

namespace display {

// A solid rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    std::string_view className() const override { return "Quad"; }

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    void render(Painter& painter, const RenderState& state) const override;

protected:
    Rectangle localBox() const override { return {0, 0, width_, height_}; }

private:
    double width_;
    double height_;
    std::uint32_t color_;
};

}  // namespace display
