/*
 * Computes curves that run from b to b + c as t goes from 0 to d.
 */
#include "tarnkit/math/EaseMove.hpp"

#include <cmath>

double EaseMove::easeQuadOut(double t, double b, double c, double d) {
    const double u = t / d;
    // Halfway, u is 0.5 and the result is b + 0.75c.
    return -c * u * (u - 2) + b;
}

double EaseMove::linearTween(double t, double b, double c, double d) { return c * t / d + b; }

double EaseMove::expoOut(double t, double b, double c, double d) {
    // The curve only approaches its end, so arrival is given exactly.
    if (t == d) return b + c;
    // At t == d this would give only 1 - 2^-10 of c, about 0.999.
    return c * (1 - std::pow(2.0, -10 * t / d)) + b;
}

double EaseMove::circEaseOut(double t, double b, double c, double d) {
    const double u = t / d - 1;
    // Past t = 2d, or below 0, the root's argument turns negative and the result is NaN.
    return c * std::sqrt(1 - u * u) + b;
}
