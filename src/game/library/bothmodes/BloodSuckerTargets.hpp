#pragma once
#include "game/core/play/target/FreeTarget.hpp"

class GameLayer;

// The points of a blood-sucking fly, the story's and the arcade's alike: each wandering
// point takes a size the fly eases toward on its way there (even odds of 0.6 up to just
// below 1, or the full size), and the dive goes for the frog's head, 10 units lower.
struct BloodSuckerTargets {
    // The wandering point with its drawn size.
    static FreeTarget sized(FreeTarget inner);
    // The frog's head of the layer's record (the origin without one), marked toAttack.
    static FreeTarget head(const GameLayer& layer);
};
