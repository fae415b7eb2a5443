#pragma once
#include "tools/assetgen/sound/Burst.hpp"
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Rng.hpp"

namespace soundgen {

// A frog's croak: a falling glottal pulse train shaped by two formant filters.
class CroakVoice {
public:
    // Every repeat of the croak at pitch ratio `pitch`, normalised to a peak of 1.
    static Burst burst(const Croak& croak, double pitch, Rng& rng);
    static void render(const Croak& croak, Signal& out, Rng& rng);
};

}  // namespace soundgen
