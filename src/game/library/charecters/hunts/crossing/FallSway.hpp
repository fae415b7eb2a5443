#pragma once

class Falling;

namespace display {
class DisplayObject;
}

// The slow sway of a falling dropping or fruit: each step its picture turns by
// cos(clock / 400) × 0.01 radians, the clock being the host's milliseconds (the stage's
// animation clock, which runs on during a pause).
struct FallSway {
    static void step(display::DisplayObject& faller);
    // One step of a sway-falling dropping or fruit; true once it has landed.
    static bool fallStep(Falling& fall, display::DisplayObject& faller);
};
