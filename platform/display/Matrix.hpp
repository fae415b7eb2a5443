#pragma once
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace display {

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    // The reverse transform; identity when this one is singular (a scale of 0).
    Matrix inverted() const;
    bool invertible() const;

    Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transform(const Point& p) const { return transform(p.x, p.y); }
    // The axis-aligned box of the rectangle's four transformed corners.
    Rectangle transformBox(const Rectangle& r) const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace display
