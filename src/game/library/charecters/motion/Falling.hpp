#pragma once
#include "platform/display/Point.hpp"

namespace display {
class DisplayObject;
}

// The fall of droppings and fruit: a steering step toward a point at a fixed height
// whose x trails the faller (each time the faller's x is set, the x it held before is
// copied into the target's x), so from its second step on it steers at the point below
// where it just was. It lands when the distance it measured is under 8.
//
// Some drops fall into a two-step swing about 14 units from the point and would never
// get under 8: a fall that has not come nearer than its best for kStallPasses passes, or
// has run kMaxPasses passes, lands there too.
class Falling {
public:
    Falling(double speed, double targetY);

    // Places the faller, x first, then y (the trailing rule copies the old x).
    void place(display::DisplayObject& faller, double x, double y);
    // One step; returns the distance measured before the move.
    double step(display::DisplayObject& faller);
    bool landed() const;

    static constexpr double kLandingDistance = 8;
    static constexpr int kStallPasses = 60;
    static constexpr int kMaxPasses = 1000;

    double frotation = 0;
    double speed;
    display::Point target;

private:
    void setX(display::DisplayObject& faller, double x);

    double lastDistance_ = -1;
    double bestDistance_ = -1;
    int passes_ = 0;
    int passesSinceBest_ = 0;
};
