#pragma once
#include "platform/display/Point.hpp"

namespace display {

// An axis-aligned box. Bounds, display areas and clip rectangles are Rectangles.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // True only when the two share an area of positive width and height: boxes that
    // merely touch along an edge or at a corner do not intersect.
    bool intersects(const Rectangle& other) const;
    // The shared box; a zero box at (0, 0) when they share no area.
    Rectangle intersection(const Rectangle& other) const;
    // The point lies inside, edges included.
    bool containsPoint(double px, double py) const;
    bool containsPoint(const Point& p) const { return containsPoint(p.x, p.y); }
    // The other box lies wholly inside, edges included.
    bool containsRect(const Rectangle& other) const;
    // The smallest box holding both; zero-size boxes count with their position.
    Rectangle unionWith(const Rectangle& other) const;
    // The largest box of this box's proportions that fits inside `into`, centred in it
    // (scaled up or down). A box with no area gives a zero box at into's centre.
    Rectangle fittedInto(const Rectangle& into) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace display
