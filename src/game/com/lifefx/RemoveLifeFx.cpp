/*
 * Advances the life step on each update and, while it grows or holds, picks a fresh offset from
 * the base point, so the trembling cannot drift.
 */
#include "game/com/lifefx/RemoveLifeFx.hpp"

#include "tarnkit/utilities/Math2.hpp"

RemoveLifeFx::RemoveLifeFx(double x, double y) : baseX(x), baseY(y) {
    setX(x);
    setY(y);
    setScale(0.5);
}

void RemoveLifeFx::update() {
    const Step step = lifeStep(duration);
    if (step == Step::Grow || step == Step::Hold) {
        setX(baseX + Math2::randomNumberRange(-5, 5));
        setY(baseY + Math2::randomNumberRange(-5, 5));
    }
}
