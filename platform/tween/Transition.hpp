#pragma once

namespace tween {

// Easing curves of a tween. EaseOut (quadratic) is what a tween uses when none is named.
enum class Transition {
    Linear,
    EaseIn,     // quadratic in
    EaseOut,    // quadratic out
    EaseInOut,  // quadratic in, then out
    EaseOutBack,
    EaseOutElastic,
    EaseOutBounce,
};

// The eased progress for a linear progress `ratio` in [0, 1]; 0 gives 0 and 1 gives 1.
double transitionRatio(Transition transition, double ratio);

}  // namespace tween
