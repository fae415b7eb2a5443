#pragma once
#include "tools/assetgen/sound/Burst.hpp"
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Rng.hpp"

namespace soundgen {

// Percussive bursts: swept filtered noise plus a gliding thump and a ping.
class HitVoice {
public:
    // The hit at pitch ratio `pitch` (1 as written), normalised to a peak of 1.
    static Burst burst(const Hit& hit, double pitch, Rng& rng);
    static void render(const Hit& hit, Signal& out, Rng& rng);
};

}  // namespace soundgen
