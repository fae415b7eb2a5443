/*
 * Does its geometry on edges: right() and bottom() are compared, and results are turned back into
 * a corner and a size.
 */
#include "platform/display/Rectangle.hpp"

#include <algorithm>

namespace display {

bool Rectangle::intersects(const Rectangle& o) const {
    // The shared width and height must both be positive (a box of zero width shares none).
    return std::min(right(), o.right()) > std::max(x, o.x) && std::min(bottom(), o.bottom()) > std::max(y, o.y);
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    // Without this test, boxes lying apart would give a negative width or height below.
    if (!intersects(o)) return {};
    const double left = std::max(x, o.x);
    const double top = std::max(y, o.y);
    return {left, top, std::min(right(), o.right()) - left, std::min(bottom(), o.bottom()) - top};
}

bool Rectangle::containsPoint(double px, double py) const {
    return px >= x && px <= right() && py >= y && py <= bottom();
}

bool Rectangle::containsRect(const Rectangle& o) const {
    return o.x >= x && o.right() <= right() && o.y >= y && o.bottom() <= bottom();
}

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    const double left = std::min(x, o.x);
    const double top = std::min(y, o.y);
    return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
}

Rectangle Rectangle::fittedInto(const Rectangle& into) const {
    const double cx = into.x + into.width / 2;
    const double cy = into.y + into.height / 2;
    // Must come before the divisions by width and height.
    if (isEmpty()) return {cx, cy, 0, 0};
    // The smaller ratio keeps both sides inside: 100 x 50 into 200 x 200 at (0, 0) gives min(2, 4)
    // = 2, so a 200 x 100 box at (0, 50).
    const double scale = std::min(into.width / width, into.height / height);
    const double w = width * scale;
    const double h = height * scale;
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace display
