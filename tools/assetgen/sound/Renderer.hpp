#pragma once
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// Turns a recipe into its signal: each layer rendered alone and mixed at its gain, the mix
// scaled to the recipe's peak. An effect fades in over a few milliseconds and out over its
// last fifth (at most kFadeOut), so that one still sounding at its end dies away rather
// than stops; it starts after a few milliseconds of silence: the encoder smears a sharp attack a little ahead of itself,
// and the lead keeps that smear off the file's first samples.
class Renderer {
public:
    static constexpr double kFadeIn = 0.003;
    static constexpr double kFadeOut = 0.15;
    static constexpr double kFadeOutShare = 0.2;
    static constexpr double kLead = 0.006;

    static Signal render(const Recipe& recipe);
};

}  // namespace soundgen
