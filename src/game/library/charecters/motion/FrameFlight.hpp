#pragma once
#include "tarnkit/math/EaseMove.hpp"

namespace display {
class DisplayObject;
}

// Frame-counted flight toward a point. The curve is applied afresh every update from the
// present position over the gap that is left, with `t` the updates since the flight began
// and `duration` the ease constant, so each update closes the share easing(t, 0, 1,
// duration) of that gap: the flier sets off slowly and arrives long before t reaches the
// duration. The progress stops at 1: from t = duration on the flier stands on the point,
// and a curve can never run past its end (where the quadratic and circular curves turn
// back or have no value).
class FrameFlight {
public:
    static void step(display::DisplayObject& flier, double targetX, double targetY, double t, double duration,
                     EaseMove::Function easing);
    // The flight's time is up: the caller counts it as arrived.
    static bool timeUp(double t, double duration) { return t >= duration; }
};
