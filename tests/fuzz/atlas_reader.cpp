// Feeds arbitrary bytes to the atlas descriptor reader: it must either build an atlas
// whose regions stay inside the picture, or throw its parse error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/xml/ParseError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto picture = display::Texture::fromBitmap(std::make_shared<display::Bitmap>(64, 32), "fuzz");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        display::TextureAtlas atlas(picture, text, "fuzz", [](const std::string&) {});
        for (const auto& texture : atlas.getTextures("")) {
            const display::Rectangle& r = texture->region();
            if (r.x < 0 || r.y < 0 || r.right() > 64 || r.bottom() > 32 || r.width < 0 || r.height < 0) std::abort();
        }
        for (const auto& name : atlas.getNames("a")) {
            if (!atlas.getTexture(name)) std::abort();
        }
    } catch (const xml::ParseError&) {
    }
    return 0;
}
