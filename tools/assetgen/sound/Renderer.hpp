#pragma once
#include "tools/assetgen/sound/Recipe.hpp"
#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// Turns a recipe into its signal: each layer rendered alone and mixed at its gain, the mix
// scaled to the recipe's peak. An effect gets short fades at both ends and starts after a
// few milliseconds of silence: the encoder smears a sharp attack a little ahead of itself,
// and the lead keeps that smear off the file's first samples.
class Renderer {
public:
    static constexpr double kFadeIn = 0.003;
    static constexpr double kFadeOut = 0.012;
    static constexpr double kLead = 0.006;

    static Signal render(const Recipe& recipe);
};

}  // namespace soundgen
