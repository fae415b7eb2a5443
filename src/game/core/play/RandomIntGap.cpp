/*
 * Draws a wait in frames from a gap.
 */
#include "game/core/play/RandomIntGap.hpp"

#include "tarnkit/utilities/RandomGenerator.hpp"

int RandomIntGap::getRndValue() const {
    // The cast drops the fraction: for 250 to 600, a draw of 0.5 gives 250 + 175 = 425.
    return int(min + RandomGenerator::next() * (max - min));
}
