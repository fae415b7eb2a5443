#pragma once

// A spawn or exit box: its users draw x between beginX and endX and, on its own, y
// between beginY and endY. endX may lie left of beginX (the right-hand box).
struct Line {
    double beginX = 0;
    double beginY = 0;
    double endX = 0;
    double endY = 0;

    Line() = default;
    Line(double beginX_, double beginY_, double endX_, double endY_)
        : beginX(beginX_), beginY(beginY_), endX(endX_), endY(endY_) {}
};
