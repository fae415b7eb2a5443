#pragma once
#include "game/core/play/RandomIntGap.hpp"
#include "game/core/play/target/FreeTarget.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace display {
class DisplayObject;
}

// Steering flight: a constant step of `speed` units per update along a heading that
// turns toward the point by a share that grows as the point nears. The wanderers use it
// between random points of the visible area; the flier decides what arriving means.
class Steering {
public:
    static double distance(const display::DisplayObject& flier, double x, double y);

    // Turns the heading toward the point by (aim - heading) * (15 + speed) / d, d the
    // distance the caller measured before the move, then moves one step. With the
    // short-way correction the aim is brought within half a turn of the heading (once);
    // the heading itself is never brought back into a range.
    void steer(display::DisplayObject& flier, double x, double y, double d, bool shortWay = true);

    // One pass toward the point: Reached when half the distance is below the speed (the
    // flier decides what follows), Far when the point lies beyond farDistance (the flier
    // takes another), otherwise steered one step the short way.
    enum class Pass { Reached, Far, Moved };
    Pass pass(display::DisplayObject& flier, double x, double y, double farDistance);

    // A point of `area` (x and y drawn with Math2.randomIntRange between its edges) at
    // least minDistance from the flier, drawn again while it is nearer. An area too small
    // to hold such a point gives its last draw after kMaxDraws draws instead of drawing
    // for ever.
    static display::Point innerPoint(const display::Rectangle& area, const display::DisplayObject& flier,
                                     double minDistance);
    static constexpr int kMaxDraws = 200;
    // The same point as a wandering target, marked inner.
    static FreeTarget innerTarget(const display::Rectangle& area, const display::DisplayObject& flier,
                                  double minDistance);

    // A new speed drawn in the range (Math2.randomNumberRange, the fraction cut).
    void drawSpeed(RandomIntGap range);

    double frotation = 0;
    double speed = 0;
};
