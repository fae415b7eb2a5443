#pragma once
#include "platform/display/Rectangle.hpp"

// The end of a flight that does not stop at its point but crosses the scene (the gold
// flies): it is over once the flier has met the visible area and then left it. A flier
// that never meets it (a crossing along a strip of the scene the screen does not show,
// or one sent off from outside it) would fly on for ever, holding its bonus and, in the
// arcade, keeping its stage from ending, so leaving kFlightBounds ends it too. The box
// lies far beyond the game area and both spawn lines: no crossing reaches it.
struct OffScene {
    static const display::Rectangle kFlightBounds;

    // After a move, with the flier's bounds and the visible area in the layer's space:
    // `seen` records that it has met the visible area in this flight; true when the
    // flight is over.
    static bool flightOver(bool& seen, const display::Rectangle& bounds, const display::Rectangle& visibleArea);
};
