// Feeds arbitrary bytes to the picture decoder: it must give a whole RGBA bitmap of the
// size it claims, or nothing with a reason, never crash. The decoders themselves are not
// instrumented, so besides raw bytes the input also damages a small real PNG and JPEG
// (made here at start, behind their valid signatures) to reach deep into both formats.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/media/image/ImageLoader.hpp"

namespace {

std::vector<std::uint8_t> encoded(bool jpeg) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(picture->pixels);
    for (int i = 0; i < picture->pitch * picture->h; ++i) pixels[i] = std::uint8_t(i * 37);
    std::vector<std::uint8_t> bytes(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    if (jpeg) {
        IMG_SaveJPG_RW(picture, out, 0, 80);
    } else {
        IMG_SavePNG_RW(picture, out, 0);
    }
    bytes.resize(std::size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(picture);
    return bytes;
}

void check(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto bitmap = media::ImageLoader::decode(bytes, &error);
    if (bitmap) {
        if (bitmap->width <= 0 || bitmap->height <= 0 ||
            bitmap->pixels.size() != std::size_t(bitmap->width) * std::size_t(bitmap->height) * 4) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
}

// The seed with the input xored over it after its signature, cut where the input says.
void checkDamaged(const std::vector<std::uint8_t>& seed, std::size_t keep, const std::uint8_t* data, std::size_t size) {
    if (seed.size() <= keep || size < 2) return;
    std::vector<std::uint8_t> damaged = seed;
    const std::size_t span = damaged.size() - keep;
    for (std::size_t i = 2; i < size; ++i) damaged[keep + (i - 2) % span] ^= data[i];
    damaged.resize(keep + (std::size_t(data[1]) * span) / 255);
    check(damaged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> png = encoded(false);
    static const std::vector<std::uint8_t> jpeg = encoded(true);
    if (size == 0) return 0;
    switch (data[0] % 3) {
        case 0: check(std::span<const std::uint8_t>(data, size)); break;
        case 1: checkDamaged(png, 8, data, size); break;
        default: checkDamaged(jpeg, 2, data, size); break;
    }
    return 0;
}
