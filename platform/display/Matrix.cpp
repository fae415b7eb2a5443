/*
 * Composes, inverts and applies affine transforms, so that points and boxes can pass between
 * local, parent and screen space.
 */
#include "platform/display/Matrix.hpp"

#include <algorithm>

namespace display {

// Order matters: scaling by 2 and then moving by 10 takes x = 3 to 16, the other way round to 26.
Matrix Matrix::then(const Matrix& n) const {
    return {a * n.a + b * n.c,       a * n.b + b * n.d,       c * n.a + d * n.c,
            c * n.b + d * n.d,       tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

bool Matrix::invertible() const {
    return a * d - b * c != 0;
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    // For scale 2 and tx 10, det is 4, so a becomes 0.5 and tx becomes -5, which takes 16 back to
    // 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rectangle Matrix::transformBox(const Rectangle& r) const {
    const Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.right(), r.bottom()),
                        transform(r.x, r.bottom())};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace display
