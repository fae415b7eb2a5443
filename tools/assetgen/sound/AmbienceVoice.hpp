#pragma once
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Rng.hpp"
#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// A pond's background: beds of water, wind and rumble, a hum, crickets, and scattered
// croaks, bird calls, drips and bubbles. Each part is mixed at its own level.
class AmbienceVoice {
public:
    static void render(const Ambience& ambience, Signal& out, Rng& rng);
};

}  // namespace soundgen
