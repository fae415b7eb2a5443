#pragma once
#include <array>
#include <cstdint>
#include <memory>

namespace display {

struct Bitmap;

enum class BlendMode { Normal, None, Add };

// One corner of a quad on screen: position in screen pixels, texture coordinates in 0..1
// of the whole bitmap.
struct PaintVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
};

// A textured (or, with no bitmap, solid) quad ready to draw. Corners run top-left,
// top-right, bottom-right, bottom-left of the source picture.
struct PaintQuad {
    const Bitmap* bitmap = nullptr;
    // The texture's shared hold on `bitmap`, when it has one: the renderer watches it, so
    // that its copy of the picture goes when the last holder lets the picture go.
    const std::shared_ptr<const Bitmap>* owner = nullptr;
    std::array<PaintVertex, 4> corners{};
    std::uint32_t color = 0xFFFFFF;  // tint (or fill colour when there is no bitmap), 0xRRGGBB
    float alpha = 1.0f;
    float saturation = 1.0f;  // 1 = as drawn; below 1 = desaturated (colour-matrix filter)
    BlendMode blend = BlendMode::Normal;
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// What the display tree draws onto. The renderer implements it; the tree walks itself in
// draw order and hands over quads and clip rectangles in screen pixels.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void draw(const PaintQuad& quad) = 0;
    virtual void pushClip(const ScreenRect& rect) = 0;  // intersected with the clip in force
    virtual void popClip() = 0;
};

}  // namespace display
