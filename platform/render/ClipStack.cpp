#include "platform/render/ClipStack.hpp"

#include <algorithm>
#include <cmath>

namespace render {

void ClipStack::push(const display::ScreenRect& rect) {
    // Edges are rounded, not truncated, so a clip at x 38 .. 38 + w covers exactly those
    // pixel columns whatever the fitting scale.
    int left = int(std::lround(rect.x));
    int top = int(std::lround(rect.y));
    int right = int(std::lround(rect.x + rect.width));
    int bottom = int(std::lround(rect.y + rect.height));
    if (active()) {
        const SDL_Rect& outer = rects_.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.w);
        bottom = std::min(bottom, outer.y + outer.h);
    }
    rects_.push_back(SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void ClipStack::pop() {
    if (!rects_.empty()) rects_.pop_back();
}

}  // namespace render
