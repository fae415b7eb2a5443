#include "platform/media/image/ImageLoader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <utility>
#include <vector>

namespace media {

ImageLoader::ImageLoader(AssetRoot root, host::FrameQueue& queue) : root_(std::move(root)), queue_(queue) {}

void ImageLoader::load(const std::string& path, Loaded onLoaded, Failed onError) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::shared_ptr<display::Bitmap> bitmap;
    if (root_.read(path, bytes, error)) {
        bitmap = decode(bytes, &error);
        if (!bitmap) error = "cannot decode '" + path + "': " + error;
    }
    if (bitmap) {
        queue_.post([onLoaded = std::move(onLoaded), bitmap = std::move(bitmap)]() mutable {
            if (onLoaded) onLoaded(std::move(bitmap));
        });
    } else {
        queue_.post([onError = std::move(onError), error = std::move(error)] {
            if (onError) onError(error);
        });
    }
}

std::shared_ptr<display::Bitmap> ImageLoader::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* what) -> std::shared_ptr<display::Bitmap> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (bytes.empty()) {
        if (error) *error = "no picture data";
        return nullptr;
    }
    if (bytes.size() > std::size_t(INT_MAX)) {
        if (error) *error = "picture data too large";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return fail("cannot open the data");
    // The format is told by the content; only the two the asset tree holds are accepted.
    SDL_Surface* decoded = nullptr;
    const bool png = IMG_isPNG(stream) != 0;
    const bool jpeg = !png && IMG_isJPG(stream) != 0;
    if (png) {
        decoded = IMG_LoadPNG_RW(stream);
    } else if (jpeg) {
        decoded = IMG_LoadJPG_RW(stream);
    }
    SDL_RWclose(stream);
    if (!png && !jpeg) {
        if (error) *error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (!decoded) return fail(png ? "broken PNG picture" : "broken JPEG picture");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return fail("cannot convert the picture");

    auto bitmap = std::make_shared<display::Bitmap>(rgba->w, rgba->h);
    const std::size_t row = std::size_t(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap->pixels.data() + row * std::size_t(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace media
