/*
 * Makes the points a blood-sucking fly steers to; the toAttack mark set by head() is what turns an
 * arrival into an attack.
 */
#include "game/library/bothmodes/BloodSuckerTargets.hpp"

#include "game/core/display/screenlayer/GameLayer.hpp"
#include "tarnkit/utilities/Math2.hpp"

FreeTarget BloodSuckerTargets::sized(FreeTarget inner) {
    inner.scaleTo = Math2::getRandomBoolean() ? Math2::randomNumberRange(0.6, 1) : 1;
    return inner;
}

FreeTarget BloodSuckerTargets::head(const GameLayer& layer) {
    // Without a record the dive goes to (0, 10).
    const display::Point head = layer.gameData ? layer.gameData->headPosition : display::Point{};
    FreeTarget point(head.x, head.y + 10);
    point.toAttack = true;
    return point;
}
