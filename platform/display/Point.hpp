/*
 * A pair of coordinates, at the origin by default, compared exactly.
 */
#pragma once

namespace display {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace display
