#pragma once
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Rng.hpp"
#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// A tune from tracks timed in beats and sixteen-step drum patterns repeated every bar.
class MusicVoice {
public:
    static void render(const Music& music, Signal& out, Rng& rng);
};

}  // namespace soundgen
