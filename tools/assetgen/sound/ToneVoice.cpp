/*
 * Synthesises pitched notes sample by sample, as sums of sine partials. A note becomes a burst of
 * its own, brought to a common peak before its velocity scales it into the signal, so that
 * loudness does not depend on the timbre's number of partials.
 */
#include "tools/assetgen/sound/ToneVoice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// Kept below half the sample rate, 22050 Hz, above which a partial would fold back as a false
// tone.
constexpr double kTopHz = 16000.0;   // partials above this are left out
constexpr double kSilent = 9.2;      // decay time constants to fall to -80 dB
}

Burst ToneVoice::note(const Timbre& timbre, double hz, double length) {
    // The timbre must have at least one partial, since the result of max_element is dereferenced.
    const double slowest = timbre.decay * std::max_element(timbre.partials.begin(), timbre.partials.end(),
                                                           [](const Partial& a, const Partial& b) {
                                                               return a.decayScale < b.decayScale;
                                                           })->decayScale;
    // Stops at the end of the release or once the slowest partial is inaudible, whichever comes
    // first.
    const double seconds = std::min(length + timbre.release, timbre.attack + slowest * kSilent);
    Burst burst(seconds);
    const double twoPi = 2.0 * std::numbers::pi;
    double phase = 0.0;
    for (std::size_t i = 0; i < burst.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The glide is complete at the note's length and holds through the release; the lower
        // bound avoids dividing by zero.
        const double travelled = std::min(1.0, t / std::max(length, 1e-6));
        const double f = hz * std::exp2(timbre.glide * travelled / 12.0) *
                         (1.0 + timbre.vibratoDepth * std::sin(twoPi * timbre.vibratoHz * t));
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        const double sinceAttack = std::max(0.0, t - timbre.attack);
        double v = 0.0;
        for (const Partial& p : timbre.partials) {
            if (p.ratio * f > kTopHz) continue;
            v += p.amp * std::exp(-sinceAttack / (timbre.decay * p.decayScale)) * std::sin(twoPi * p.ratio * phase);
        }
        const double attack = timbre.attack > 0.0 ? std::min(1.0, t / timbre.attack) : 1.0;
        const double gate = t <= length ? 1.0 : std::max(0.0, 1.0 - (t - length) / timbre.release);
        burst[i] = v * attack * gate;
    }
    burst.normalise();
    return burst;
}

void ToneVoice::render(const Tones& tones, Signal& out) {
    for (const Note& n : tones.notes) {
        // 12 semitones double the frequency; -12 halve it.
        const double hz = tones.rootHz * std::exp2(n.semis / 12.0);
        note(tones.timbre, hz, n.length).mixInto(out, n.at, n.velocity, n.pan);
    }
}

}  // namespace soundgen
