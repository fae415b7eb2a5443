/*
 * Turns a target point into an angle once and then moves a flier along that angle.
 */
#include "game/library/charecters/motion/Heading.hpp"

#include <cmath>

#include "platform/display/DisplayObject.hpp"

void Heading::aimAt(const display::DisplayObject& flier, double x, double y) {
    // A point at the flier's own place gives angle 0, toward growing x.
    frotation = std::atan2(y - flier.y(), x - flier.x());
}

void Heading::step(display::DisplayObject& flier) const {
    flier.setX(flier.x() + std::cos(frotation) * speed);
    flier.setY(flier.y() + std::sin(frotation) * speed);
}
