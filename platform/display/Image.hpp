#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace display {

// A textured rectangle the size of its texture (the frame size for trimmed pictures).
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    std::string_view className() const override { return "Image"; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Shows another texture; the image takes the new texture's size (scale unchanged).
    void setTexture(std::shared_ptr<Texture> texture);
    // Tint, 0xRRGGBB; white draws the picture as it is.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    void render(Painter& painter, const RenderState& state) const override;

protected:
    Rectangle localBox() const override;

private:
    std::shared_ptr<Texture> texture_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace display
