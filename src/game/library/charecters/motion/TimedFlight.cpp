/*
 * Computes an eased position from elapsed time; startFrom must come before aimAt, which measures
 * its offset from the stored start.
 */
#include "game/library/charecters/motion/TimedFlight.hpp"

#include <algorithm>

void TimedFlight::startFrom(double x, double y) {
    startX = x;
    startY = y;
}

void TimedFlight::aimAt(double x, double y) {
    desX = x - startX;
    desY = y - startY;
    mt = 0;
}

display::Point TimedFlight::position() const {
    // Returning the end directly means the easing only ever gets a positive duration.
    if (duration <= 0 || timeUp()) return {startX + desX, startY + desY};
    const double u = std::max(mt, 0.0);
    return {easing(u, startX, desX, duration), easing(u, startY, desY, duration)};
}
