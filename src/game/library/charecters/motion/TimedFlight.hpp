#pragma once
#include "platform/display/Point.hpp"
#include "tarnkit/math/EaseMove.hpp"

// A flight eased from a fixed start point to a target over a time: the position is
// easing(mt, start, offset, duration) on each axis, a straight line reached when mt equals
// the duration. The time is whatever the flier counts (updates, or seconds advanced by a
// step per update). The time used stops at the duration, so the curve never runs past
// its end, and a flight whose time is up counts as arrived.
class TimedFlight {
public:
    // A new flight from a start point; the target is set with aimAt.
    void startFrom(double x, double y);
    // Offset = point - start; the time starts again at 0.
    void aimAt(double x, double y);
    // The time step of one update.
    void advance(double step) { mt += step; }
    // Where the flier stands at the present time.
    display::Point position() const;
    // Within a billionth of the end counts as the end: 180 steps of 1/60 sum to just
    // under 3.
    bool timeUp() const { return mt >= duration - 1e-9; }

    double startX = 0;
    double startY = 0;
    double desX = 0;
    double desY = 0;
    double mt = 0;
    double duration = 1;
    EaseMove::Function easing = EaseMove::linearTween;
};
