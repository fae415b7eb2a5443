/*
 * Steers a falling object toward its target by turning frotation each step, and records the
 * distances from which landed() decides.
 */
#include "game/library/charecters/motion/Falling.hpp"

#include <cmath>

#include "platform/display/DisplayObject.hpp"

Falling::Falling(double speed, double targetY) : speed(speed), target{0, targetY} {}

void Falling::setX(display::DisplayObject& faller, double x) {
    // Read before the move, since the target must get the old x.
    target.x = faller.x();
    faller.setX(x);
}

void Falling::place(display::DisplayObject& faller, double x, double y) {
    setX(faller, x);
    faller.setY(y);
}

double Falling::step(display::DisplayObject& faller) {
    const double dx = target.x - faller.x();
    const double dy = target.y - faller.y();
    // The turn below takes the share (15 + speed) / d: at speed 5 and distance 100 it is 0.2 of
    // the angle difference, and it grows as the point nears.
    const double d = std::hypot(dx, dy);
    // The fall turns by the plain difference of angles, without the short-way correction.
    if (d > 0) frotation += (std::atan2(dy, dx) - frotation) * (15 + speed) / d;
    setX(faller, faller.x() + std::cos(frotation) * speed);
    faller.setY(faller.y() + std::sin(frotation) * speed);

    ++passes_;
    if (bestDistance_ < 0 || d < bestDistance_) {
        bestDistance_ = d;
        passesSinceBest_ = 0;
    } else {
        ++passesSinceBest_;
    }
    lastDistance_ = d;
    return d;
}

bool Falling::landed() const {
    // A distance of -1 means no step has run yet, so a fresh fall does not count as landed.
    if (lastDistance_ >= 0 && lastDistance_ < kLandingDistance) return true;
    return passesSinceBest_ >= kStallPasses || passes_ >= kMaxPasses;
}
