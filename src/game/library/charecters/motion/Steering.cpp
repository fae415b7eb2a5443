/*
 * Steers a flier toward a point in fixed steps, and picks the points it may head for. A caller
 * normally goes through pass, which measures the distance once, decides whether the point is
 * reached or too far, and otherwise hands that distance to steer. The heading and speed persist
 * between passes, so each turn starts from the last one.
 */
#include "game/library/charecters/motion/Steering.hpp"

#include <cmath>

#include "platform/display/DisplayObject.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
constexpr double kHalfTurn = 3.14159265;
constexpr double kTurn = 6.28318531;
}  // namespace

void Steering::drawSpeed(RandomIntGap range) { speed = int(Math2::randomNumberRange(range.min, range.max)); }

double Steering::distance(const display::DisplayObject& flier, double x, double y) {
    return std::hypot(x - flier.x(), y - flier.y());
}

void Steering::steer(display::DisplayObject& flier, double x, double y, double d, bool shortWay) {
    double toRotation = std::atan2(y - flier.y(), x - flier.x());
    if (shortWay) {
        // With heading 3.0 and aim -3.0, the second test lifts the aim to about 3.28, so the flier
        // turns through 0.28 and not back through 6.
        if (toRotation > frotation + kHalfTurn) toRotation -= kTurn;
        if (toRotation < frotation - kHalfTurn) toRotation += kTurn;
    }
    // Standing on the point leaves nothing to turn toward.
    if (d > 0) frotation += (toRotation - frotation) * (15 + speed) / d;
    flier.setX(flier.x() + std::cos(frotation) * speed);
    flier.setY(flier.y() + std::sin(frotation) * speed);
}

Steering::Pass Steering::pass(display::DisplayObject& flier, double x, double y, double farDistance) {
    const double d = distance(flier, x, y);
    // Tested before the far limit and before any move: at speed 10, a distance of 19 is Reached
    // and the flier stays where it is.
    if (d / 2 < speed) return Pass::Reached;
    if (d > farDistance) return Pass::Far;
    steer(flier, x, y, d);
    return Pass::Moved;
}

FreeTarget Steering::innerTarget(const display::Rectangle& area, const display::DisplayObject& flier,
                                 double minDistance) {
    const display::Point p = innerPoint(area, flier, minDistance);
    FreeTarget point(p.x, p.y);
    point.inner = true;
    return point;
}

display::Point Steering::innerPoint(const display::Rectangle& area, const display::DisplayObject& flier,
                                    double minDistance) {
    display::Point p;
    for (int i = 0; i < kMaxDraws; ++i) {
        p = {double(Math2::randomIntRange(area.x, area.right())), double(Math2::randomIntRange(area.y, area.bottom()))};
        // The distance is tested after each draw, so p holds the last draw even when none was far
        // enough.
        if (distance(flier, p.x, p.y) >= minDistance) break;
    }
    return p;
}
