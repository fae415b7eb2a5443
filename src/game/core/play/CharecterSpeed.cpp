/*
 * Draws a random duration between the bounds and drops any fraction.
 */
#include "game/core/play/CharecterSpeed.hpp"

#include "tarnkit/utilities/Math2.hpp"

int CharecterSpeed::getASpeed() const {
    return int(Math2::randomNumberRange(min, max));
}
