// Feeds arbitrary bytes to the bitmap font reader, then lays a text out and draws it
// with the font: nothing may read outside the font's picture or crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/display/BitmapFont.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/xml/ParseError.hpp"

namespace {

class CheckingPainter : public display::Painter {
public:
    void draw(const display::PaintQuad& quad) override {
        for (const auto& corner : quad.corners) {
            if (corner.u < -1e-6f || corner.u > 1.000001f || corner.v < -1e-6f || corner.v > 1.000001f) std::abort();
        }
    }
    void pushClip(const display::ScreenRect&) override {}
    void popClip() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto picture = display::Texture::fromBitmap(std::make_shared<display::Bitmap>(64, 64), "fuzz");
    // The first bytes (up to a NUL) are the text to show; the rest is the descriptor.
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t split = all.find('\0');
    const std::string_view text = split == std::string_view::npos ? std::string_view("0123 -x") : all.substr(0, split);
    const std::string_view descriptor = split == std::string_view::npos ? all : all.substr(split + 1);
    try {
        auto font = std::make_shared<display::BitmapFont>(picture, descriptor);
        display::TextField::registerBitmapFont(font, "fuzz");
        auto stage = std::make_shared<display::Stage>(200, 100);
        auto field = std::make_shared<display::TextField>(120, 40, std::string(text), "fuzz", 30);
        stage->addChild(field);
        CheckingPainter painter;
        stage->paint(painter);
        const display::Rectangle bounds = field->textBounds();
        // A line too wide for its box is scaled down to fit.
        if (bounds.width > 120 * (1 + 1e-9)) std::abort();
        display::TextField::unregisterBitmapFont("fuzz");
    } catch (const xml::ParseError&) {
    }
    return 0;
}
