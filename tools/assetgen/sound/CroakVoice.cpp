/*
 * Synthesises each repeat of a croak as decaying pulses plus random rasp, fed through two parallel
 * band-pass filters and faded in and out. The repeats share one buffer, which is normalised once
 * at the end, so their relative levels survive.
 */
#include "tools/assetgen/sound/CroakVoice.hpp"

#include <cmath>
#include <numbers>

namespace soundgen {

Burst CroakVoice::burst(const Croak& croak, double pitch, Rng& rng) {
    const double stride = croak.length + croak.gap;
    // Each repeat brings its gap along, the last one too: three repeats of 0.25 s with gaps of 0.1
    // s start at 0, 0.35 and 0.7 s in a buffer of 1.05 s.
    Burst burst(stride * croak.repeats);
    const auto croakFrames = static_cast<std::size_t>(croak.length * kSampleRate);
    for (int r = 0; r < croak.repeats; ++r) {
        // Fresh filters for each repeat keep the ringing of one croak out of the next.
        Biquad low(FilterKind::Bandpass, croak.formant1 * pitch, croak.q);
        Biquad high(FilterKind::Bandpass, croak.formant2 * pitch, croak.q);
        const auto start = static_cast<std::size_t>(r * stride * kSampleRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < croakFrames && start + i < burst.frames(); ++i) {
            const double u = static_cast<double>(i) / croakFrames;
            phase += croak.pulseHz * pitch * (1.0 + (croak.pulseEnd - 1.0) * u) / kSampleRate;
            phase -= std::floor(phase);
            // The sixth power makes a sharp click at the start of each cycle: 1 at phase 0, but
            // only 1/64 at phase 0.5.
            const double pulse = std::pow(1.0 - phase, 6.0) + croak.rasp * rng.bipolar();
            const double v = low.process(pulse) + 0.6 * high.process(pulse);
            burst[start + i] = v * std::sqrt(std::sin(std::numbers::pi * u));
        }
    }
    burst.normalise();
    return burst;
}

void CroakVoice::render(const Croak& croak, Signal& out, Rng& rng) {
    burst(croak, 1.0, rng).mixInto(out, croak.at, 1.0, croak.pan);
}

}  // namespace soundgen
