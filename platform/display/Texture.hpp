#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Rectangle.hpp"

namespace display {

// A view of a rectangle of a shared Bitmap. Views share the pixels (reference
// counted), so a texture still shown keeps its pixels alive after its atlas or asset
// group has been dropped. `frame` (trimmed pictures) is the picture's full box relative
// to the region: the region is drawn at (−frame.x, −frame.y) inside a frame.width ×
// frame.height picture. `origin` names where it came from, for the tree dump
// ("gmbgf10/chars/frog.atfsoli#frogup", or a path).
class Texture {
public:
    Texture(std::shared_ptr<const Bitmap> bitmap, Rectangle region, std::optional<Rectangle> frame,
            std::string origin);

    // The whole bitmap.
    static std::shared_ptr<Texture> fromBitmap(std::shared_ptr<const Bitmap> bitmap, std::string origin = "");
    // A texture of a size with no pixels: it draws nothing (tests, tools).
    static std::shared_ptr<Texture> empty(double width, double height, std::string origin = "");
    // A view of a region of `parent` (in the parent's own pixels, clamped to them),
    // sharing its bitmap.
    static std::shared_ptr<Texture> fromTexture(const Texture& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = {}, std::string origin = "");

    // The picture's size: the frame's when trimmed, else the region's.
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    // The region in the bitmap's pixels.
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    const Bitmap* bitmap() const { return bitmap_.get(); }
    const std::shared_ptr<const Bitmap>& sharedBitmap() const { return bitmap_; }
    const std::string& origin() const { return origin_; }

private:
    std::shared_ptr<const Bitmap> bitmap_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    std::string origin_;
};

}  // namespace display
