#pragma once
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Rng.hpp"
#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// Wing buzz of a fly, bee or dragonfly over the whole signal. In a loop every rate is fitted
// to a whole number of cycles, so the buzz repeats seamlessly.
class BuzzVoice {
public:
    static void render(const Buzz& buzz, Signal& out, Rng& rng);
};

}  // namespace soundgen
