/*
 * Moves a flier one eased step along the gap that is left, or puts it on the target.
 */
#include "game/library/charecters/motion/FrameFlight.hpp"

#include <algorithm>

#include "platform/display/DisplayObject.hpp"

void FrameFlight::step(display::DisplayObject& flier, double targetX, double targetY, double t, double duration,
                       EaseMove::Function easing) {
    if (duration <= 0 || t >= duration) {
        flier.setX(targetX);
        flier.setY(targetY);
        return;
    }
    // With a linear curve, t 10 of 40 and a gap of 100 move the flier by 25.
    const double u = std::max(t, 0.0);
    const double x = flier.x();
    const double y = flier.y();
    flier.setX(easing(u, x, targetX - x, duration));
    flier.setY(easing(u, y, targetY - y, duration));
}
