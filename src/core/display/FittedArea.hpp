#pragma once
#include "platform/display/Rectangle.hpp"

// What a screen or play layer fitted to the device shows of the design area, and the
// scale it was drawn at. Config::setToScreen writes both; the screen's pieces read them
// to stick to the visible edges rather than to the design area's.
struct FittedArea {
    display::Rectangle displayArea;
    double scaleFactor = 1;
};
