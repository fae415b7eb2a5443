/*
 * Renders a recipe's layers in order, each into an empty signal, and sums them at their gains
 * before scaling the mix. One generator, seeded from the recipe, serves all layers, so adding,
 * removing or reordering layers that draw from it changes the noise of those after them. Loops are
 * returned right after scaling, while effects still get their fades and leading silence.
 */
#include "tools/assetgen/sound/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/assetgen/sound/AmbienceVoice.hpp"
#include "tools/assetgen/sound/BuzzVoice.hpp"
#include "tools/assetgen/sound/CroakVoice.hpp"
#include "tools/assetgen/sound/HitVoice.hpp"
#include "tools/assetgen/sound/MusicVoice.hpp"
#include "tools/assetgen/sound/ToneVoice.hpp"

namespace soundgen {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Each alternative of Layer needs a case here; without one, std::visit does not compile.
void renderLayer(const Layer& layer, Signal& out, Rng& rng) {
    std::visit(Overloaded{
                   [&](const Buzz& l) { BuzzVoice::render(l, out, rng); },
                   [&](const Tones& l) { ToneVoice::render(l, out); },
                   [&](const Hit& l) { HitVoice::render(l, out, rng); },
                   [&](const Croak& l) { CroakVoice::render(l, out, rng); },
                   [&](const Ambience& l) { AmbienceVoice::render(l, out, rng); },
                   [&](const Music& l) { MusicVoice::render(l, out, rng); },
               },
               layer);
}

}  // namespace

Signal Renderer::render(const Recipe& recipe) {
    const bool loop = recipe.kind == SoundKind::Loop;
    const auto lead = loop ? 0 : static_cast<std::size_t>(std::llround(kLead * kSampleRate));
    const auto total = static_cast<std::size_t>(std::llround(recipe.seconds * kSampleRate));
    // The lead counts towards the recipe's length, so an effect must be longer than it. For a loop
    // the lead is 0, and this rejects an empty one.
    if (total <= lead) throw std::runtime_error(recipe.path + " is too short");
    const std::size_t frames = total - lead;
    Signal out(recipe.channels, frames, loop);
    Rng rng(recipe.seed);
    for (const Layer& layer : recipe.layers) {
        Signal part(recipe.channels, frames, loop);
        renderLayer(layer, part, rng);
        // Voices leave the layer's own gain to this step, and a silent layer adds nothing.
        out.addNormalised(part, std::visit([](const auto& l) { return l.gain; }, layer));
    }
    const double peak = out.peak();
    if (peak <= 0.0) throw std::runtime_error(recipe.path + " renders silence");
    out.scale(recipe.peak / peak);
    // A fade or a delay would break the loop's seam.
    if (loop) return out;
    // An effect of 0.5 s has 0.494 s left after the lead and fades over 0.0988 s; from 0.75 s of
    // sound upwards the limit of 0.15 s applies.
    out.fadeEdges(kFadeIn, std::min(kFadeOut, kFadeOutShare * out.seconds()));
    return out.delayed(lead);
}

}  // namespace soundgen
