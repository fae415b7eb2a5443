#pragma once
#include <string>

#include "platform/display/Rectangle.hpp"

// How a view of the design area is fitted to the device screen: its scale and position in
// pixels, the part of the design area left visible, and the case that was chosen.
struct ScreenFit {
    std::string caseLine;  // the debug line of the case; empty when nothing is scaled
    double scaleX = 1;
    double scaleY = 1;
    double viewWidth = 0;
    double viewHeight = 0;
    double x = 0;
    double y = 0;
    display::Rectangle displayArea;
    double scaleFactor = 1;
};
