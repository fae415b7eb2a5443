/*
 * Builds a buzz frame by frame from a sum of sine harmonics and a band of filtered noise, then
 * shapes the sum with flutter, swell and, outside a loop, an attack and decay. The target signal
 * decides the mode: when it is periodic, the rates are fitted to it and the sweep and envelope are
 * left out, since either would make a jump at the seam.
 */
#include "tools/assetgen/sound/BuzzVoice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/sound/NoiseBed.hpp"

namespace soundgen {

namespace {
constexpr double kTopHz = 16000.0;
}

void BuzzVoice::render(const Buzz& buzz, Signal& out, Rng& rng) {
    const bool loop = out.periodic();
    const double hz = out.fit(buzz.hz);
    const double flutterHz = out.fit(buzz.flutterHz);
    const double vibratoHz = out.fit(buzz.vibratoHz);
    const double swellHz = out.fit(buzz.swellHz);
    const std::size_t frames = out.frames();
    const double seconds = out.seconds();
    const auto breath = NoiseBed::filtered(frames, loop, Biquad(FilterKind::Bandpass, hz * 3.0, 0.9), rng);

    double norm = 0.0;
    // Sums every harmonic's level, even those later cut at kTopHz, so the others keep their level
    // when vibrato or a sweep pushes one over the limit. With three harmonics and rolloff 1 it is
    // 1 + 0.5 + 0.333 = 1.833.
    for (int h = 1; h <= buzz.harmonics; ++h) norm += 1.0 / std::pow(h, buzz.rolloff);
    const double twoPi = 2.0 * std::numbers::pi;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch moves by equal ratios in equal times: a sweep of 0.5 has reached 0.707 halfway
        // through.
        const double sweep = loop ? 1.0 : std::pow(buzz.sweep, t / seconds);
        const double f = hz * sweep * (1.0 + buzz.vibratoDepth * std::sin(twoPi * vibratoHz * t));
        double tone = 0.0;
        for (int h = 1; h <= buzz.harmonics && h * f < kTopHz; ++h)
            tone += std::sin(twoPi * h * phase) / std::pow(h, buzz.rolloff);
        // The phase is accumulated because f changes from frame to frame. Dropping whole cycles is
        // harmless, as h is an integer.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        // Flutter starts at its lowest level, 1 - flutterDepth, whereas the swell below starts at
        // full level.
        const double flutter = 1.0 - buzz.flutterDepth * (0.5 + 0.5 * std::cos(twoPi * flutterHz * t));
        const double swell = 1.0 - buzz.swellDepth * (0.5 - 0.5 * std::cos(twoPi * swellHz * t));
        double envelope = 1.0;
        if (!loop) {
            envelope = buzz.attack > 0.0 ? std::min(1.0, t / buzz.attack) : 1.0;
            if (buzz.decay > 0.0) envelope *= std::exp(-t / buzz.decay);
        }
        const double v = (tone / norm + buzz.noise * breath[i]) * flutter * swell * envelope;
        out.mixPanned(static_cast<std::int64_t>(i), v, 0.0);
    }
}

}  // namespace soundgen
