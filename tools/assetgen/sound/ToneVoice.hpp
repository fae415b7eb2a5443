#pragma once
#include "tools/assetgen/sound/Burst.hpp"
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// Pitched notes of additive partials under an attack / exponential decay / release envelope.
class ToneVoice {
public:
    // One note of `length` seconds at hz, normalised to a peak of 1.
    static Burst note(const Timbre& timbre, double hz, double length);
    // Every note of the sequence (times in seconds) into the signal.
    static void render(const Tones& tones, Signal& out);
};

}  // namespace soundgen
