/*
 * Turns the stage juggler's elapsed seconds into whole milliseconds.
 */
#include "game/core/play/StageClock.hpp"

#include <cmath>

#include "platform/display/Stage.hpp"

double StageClock::milliseconds(const display::DisplayObject& onStage) {
    display::Stage* stage = onStage.stage();
    // The 1e-6 keeps rounding error from losing a millisecond: 49.9999999999 floors to 50, not 49.
    return stage ? std::floor(stage->juggler().elapsedTime() * 1000 + 1e-6) : 0;
}
