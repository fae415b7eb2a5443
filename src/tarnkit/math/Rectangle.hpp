#pragma once

// An axis-parallel rectangle in game units.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool operator==(const Rectangle&) const = default;
};
