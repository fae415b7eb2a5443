/*
 * Moves an effect through growing, holding and fading, with the caller's `duration` as the
 * countdown between calls.
 */
#include "game/com/FxItem.hpp"

FxItem::Step FxItem::lifeStep(int& duration) {
    // Zero still holds: a duration of 2 gives three holding steps, at 2, 1 and 0, before the fade.
    if (duration < 0) {
        setAlpha(alpha() - 0.2);
        if (alpha() < 0.1) {
            removeFromParent(true);
            return Step::Gone;
        }
        return Step::Fade;
    }
    if (scaleX() < 1 && scaleY() < 1) {
        setScaleX(scaleX() + 0.1);
        setScaleY(scaleY() + 0.1);
        return Step::Grow;
    }
    --duration;
    return Step::Hold;
}
