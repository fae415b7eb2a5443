/*
 * Renders a hit as the sum of three parts that each die away exponentially: noise through a moving
 * filter, a sine of gliding pitch and a sine of fixed pitch. A wobble and a short attack then
 * shape the sum, which is normalised, so the part levels matter only relative to each other. One
 * random number is drawn per frame, even when the noise level is zero.
 */
#include "tools/assetgen/sound/HitVoice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// After seven time constants a part has fallen to about 0.0009 of its level, so the cut is hardly
// heard.
constexpr double kTail = 7.0;       // decay time constants kept after the attack
constexpr int kRetuneFrames = 16;   // the noise filter follows its sweep every this many frames
}

Burst HitVoice::burst(const Hit& hit, double pitch, Rng& rng) {
    // A part at level zero does not lengthen the burst. With noiseDecay 0.05, attack 0.001 and no
    // thump or ping, it lasts 0.001 + 7 * 0.05 = 0.351 s.
    const double longest = std::max({hit.noise > 0 ? hit.noiseDecay : 0.0, hit.thump > 0 ? hit.thumpDecay : 0.0,
                                     hit.ping > 0 ? hit.pingDecay : 0.0});
    Burst burst(hit.attack + longest * kTail);
    const double twoPi = 2.0 * std::numbers::pi;
    Biquad filter(hit.filter, hit.cutoffFrom * pitch, hit.q);
    double thumpPhase = 0.0;
    for (std::size_t i = 0; i < burst.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % kRetuneFrames == 0) {
            // Starts at cutoffFrom and approaches cutoffTo, more slowly than the noise itself
            // fades.
            const double cutoff = hit.cutoffTo + (hit.cutoffFrom - hit.cutoffTo) * std::exp(-t / (hit.noiseDecay * 1.5));
            filter.tune(hit.filter, cutoff * pitch, hit.q);
        }
        double v = hit.noise * filter.process(rng.bipolar()) * std::exp(-t / hit.noiseDecay);
        const double thumpHz = hit.thumpTo + (hit.thumpFrom - hit.thumpTo) * std::exp(-t / (hit.thumpDecay * 0.6));
        // The thump's frequency changes, so its phase must be accumulated; the ping's is fixed and
        // can be taken straight from t.
        thumpPhase += thumpHz * pitch / kSampleRate;
        thumpPhase -= std::floor(thumpPhase);
        v += hit.thump * std::sin(twoPi * thumpPhase) * std::exp(-t / hit.thumpDecay);
        v += hit.ping * std::sin(twoPi * hit.pingHz * pitch * t) * std::exp(-t / hit.pingDecay);
        // The level moves between 1 - wobbleDepth and 1: a depth of 0.4 gives 0.6 to 1.
        const double wobble = 1.0 - hit.wobbleDepth * (0.5 + 0.5 * std::sin(twoPi * hit.wobbleHz * t));
        const double attack = hit.attack > 0.0 ? std::min(1.0, t / hit.attack) : 1.0;
        burst[i] = v * wobble * attack;
    }
    burst.normalise();
    return burst;
}

void HitVoice::render(const Hit& hit, Signal& out, Rng& rng) { burst(hit, 1.0, rng).mixInto(out, hit.at, 1.0, hit.pan); }

}  // namespace soundgen
