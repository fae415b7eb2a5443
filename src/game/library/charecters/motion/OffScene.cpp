/*
 * Decides when a flight across the scene is over, from the flier's bounds and whether it has been
 * in view.
 */
#include "game/library/charecters/motion/OffScene.hpp"

const display::Rectangle OffScene::kFlightBounds{-400, -400, 1136 + 800, 768 + 800};

bool OffScene::flightOver(bool& seen, const display::Rectangle& bounds, const display::Rectangle& visibleArea) {
    const bool inView = visibleArea.intersects(bounds);
    if (!seen) {
        // Coming into view only sets the mark; it takes a later call, out of view, to return true
        // above.
        seen = inView;
    } else if (!inView) {
        return true;
    }
    return !kFlightBounds.intersects(bounds);
}
