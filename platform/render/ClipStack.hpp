#pragma once
#include <SDL.h>

#include <vector>

#include "platform/display/Painter.hpp"

namespace render {

// The clip rectangles in force while the tree paints: each one pushed is intersected with
// the one around it, so a clipped container inside a clipped container draws only where
// both allow. Rectangles are whole screen pixels.
class ClipStack {
public:
    void push(const display::ScreenRect& rect);
    void pop();
    void clear() { rects_.clear(); }

    bool active() const { return !rects_.empty(); }
    // True when the clip in force leaves nothing to draw.
    bool empty() const { return active() && (rects_.back().w <= 0 || rects_.back().h <= 0); }
    const SDL_Rect& current() const { return rects_.back(); }

private:
    std::vector<SDL_Rect> rects_;
};

}  // namespace render
