#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/render/SdlRenderer.hpp"

namespace render::testing {

// 0xRRGGBB of one pixel of the frame drawn so far.
inline std::uint32_t pixelAt(SdlRenderer& renderer, int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    std::uint8_t rgb[3] = {};
    if (SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_RGB24, rgb, 3) != 0) return 0xDEADBEEF;
    return std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
}

}  // namespace render::testing
