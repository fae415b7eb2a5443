#pragma once

namespace display {
class DisplayObject;
}

// The host's millisecond clock as the game reads it: the stage's animation clock, which
// counts the fixed steps of the game since the start, in whole milliseconds, and runs on
// while a layer is paused. An object off the stage reads 0.
struct StageClock {
    static double milliseconds(const display::DisplayObject& onStage);
};
