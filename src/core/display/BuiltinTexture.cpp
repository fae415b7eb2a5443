/*
 * Decodes picture bytes into a named texture, with a fallback that callers can use without a null
 * check.
 */
#include "core/display/BuiltinTexture.hpp"

#include "platform/media/image/ImageLoader.hpp"
#include "utils/Trace.hpp"

std::shared_ptr<display::Texture> BuiltinTexture::make(EmbededAssets::Bytes bytes, const std::string& name) {
    std::string error;
    std::shared_ptr<display::Bitmap> bitmap = bytes.empty() ? nullptr : media::ImageLoader::decode(bytes, &error);
    if (!bitmap) {
        // When the bytes were empty no decoding was tried, so error is still empty and the line
        // ends in ": missing".
        Trace::line("Load Error built-in picture " + name + (error.empty() ? ": missing" : ": " + error));
        return display::Texture::empty(1, 1, name);
    }
    // The texture holds the decoded pixels; nothing else keeps them.
    return display::Texture::fromBitmap(std::move(bitmap), name);
}
