#pragma once
#include <SDL.h>

#include <optional>

#include "platform/display/Painter.hpp"

namespace render {

// A textured quad read back as an upright picture region turned about its centre, the
// form SDL_RenderCopyEx draws. The software renderer draws turned pictures through it:
// SDL's software triangle filler blends pixel by pixel through a generic path, while its
// rotate-and-blit uses the optimised blitters and is about twice as fast.
struct TurnedRect {
    SDL_Rect source;       // in the bitmap's pixels
    SDL_FRect target;      // the upright box before turning, in screen pixels
    double degrees = 0;    // clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;

    // Nothing when the quad is not a rectangle showing a whole-pixel region of the
    // bitmap, or when it is upright and unflipped (SDL already blits those as rectangles).
    static std::optional<TurnedRect> of(const display::PaintQuad& quad, int bitmapWidth, int bitmapHeight);
};

}  // namespace render
