/*
 * Maps linear progress to eased progress with one closed formula per curve; the bounce is built
 * from four parabolas.
 */
#include "platform/tween/Transition.hpp"

#include <cmath>
#include <numbers>

namespace tween {

namespace {

double bounceOut(double r) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}

}  // namespace

double transitionRatio(Transition transition, double r) {
    switch (transition) {
        case Transition::Linear:
            return r;
        case Transition::EaseIn:
            return r * r;
        case Transition::EaseOut:
            return r * (2.0 - r);
        case Transition::EaseInOut:
            return r < 0.5 ? 2.0 * r * r : -1.0 + (4.0 - 2.0 * r) * r;
        case Transition::EaseOutBack: {
            constexpr double s = 1.70158;
            const double inv = r - 1.0;
            // Overshoots before settling: r = 0.5 gives about 1.088.
            return inv * inv * ((s + 1.0) * inv + s) + 1.0;
        }
        case Transition::EaseOutElastic: {
            // At r = 1 the formula gives about 1.0005, so both ends are returned exactly.
            if (r == 0.0 || r == 1.0) return r;
            constexpr double period = 0.3;
            constexpr double shift = period / 4.0;
            return std::pow(2.0, -10.0 * r) * std::sin((r - shift) * (2.0 * std::numbers::pi) / period) + 1.0;
        }
        case Transition::EaseOutBounce:
            return bounceOut(r);
    }
    return r;
}

}  // namespace tween
