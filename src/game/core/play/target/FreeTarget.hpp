#pragma once

// A target of the steering characters: a wandering point inside the visible area
// (inner), an exit point on a spawn box (toOut) or the frog's head (toAttack).
struct FreeTarget {
    bool inner = false;
    double y = 0;
    double x = 0;
    bool toOut = false;
    bool toAttack = false;
    double scaleTo = 1;  // the scale the character eases toward on its way here

    FreeTarget() = default;
    FreeTarget(double x_, double y_) : y(y_), x(x_) {}

    // One trace line with the point.
    void cout() const;
};
