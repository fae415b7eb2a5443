/*
 * Builds a background soundscape by adding layers to one Signal: filtered noise for water, wind
 * and rumble, then a hum, crickets, frogs, birds and drops. Each layer is gathered in a blank part
 * shaped like the output and then added at its own level, and a level of zero or less skips it.
 * The random layers share one generator, so their order matters, and muting one changes what the
 * later ones draw.
 */
#include "tools/assetgen/sound/AmbienceVoice.hpp"

#include <cmath>
#include <numbers>

#include "tools/assetgen/sound/CroakVoice.hpp"
#include "tools/assetgen/sound/HitVoice.hpp"
#include "tools/assetgen/sound/NoiseBed.hpp"
#include "tools/assetgen/sound/ToneVoice.hpp"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

Signal blank(const Signal& like) { return Signal(like.channels(), like.frames(), like.periodic()); }

double timeOf(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

// Noise through a steep filter (two stages), each channel its own noise, swelling `swells`
// times per loop.
void bed(Signal& out, Rng& rng, double level, const Biquad& filter, double swells, double depth) {
    if (level <= 0.0) return;
    Signal part = blank(out);
    // Counted per loop, then turned into a rate, so the output must have a length above zero. An
    // oscillation that did not complete whole cycles would jump where a loop restarts.
    const double swellHz = out.fit(swells / out.seconds());
    for (int c = 0; c < out.channels(); ++c) {
        const auto noise = NoiseBed::filtered(out.frames(), out.periodic(), filter, rng, 2);
        for (std::size_t i = 0; i < out.frames(); ++i) {
            // The gain moves between 1 - depth and 1; a depth of 0.75 gives 0.25 to 1. The 1.3
            // radian offset per channel makes the sides swell at different moments.
            const double swell = 1.0 - depth * (0.5 - 0.5 * std::cos(kTwoPi * swellHz * timeOf(i) + 1.3 * c));
            part.mix(static_cast<std::int64_t>(i), c, noise[i] * swell);
        }
    }
    out.addNormalised(part, level);
}

void hum(Signal& out, const Ambience& a) {
    if (a.hum <= 0.0) return;
    Signal part = blank(out);
    const double hz = out.fit(a.humHz);
    const double beatHz = out.fit(3.0 / out.seconds());
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = timeOf(i);
        // The overtones are whole multiples of the fundamental, so if that closes on the loop they
        // do as well.
        const double v = std::sin(kTwoPi * hz * t) + 0.4 * std::sin(2 * kTwoPi * hz * t) + 0.2 * std::sin(3 * kTwoPi * hz * t);
        part.mixPanned(static_cast<std::int64_t>(i), v * (0.8 + 0.2 * std::cos(kTwoPi * beatHz * t)), 0.0);
    }
    out.addNormalised(part, a.hum);
}

// Two crickets a little apart in pitch and rate: pulses grouped into chirps.
void crickets(Signal& out, const Ambience& a) {
    if (a.crickets <= 0.0) return;
    Signal part = blank(out);
    for (int k = 0; k < 2; ++k) {
        const double carrier = out.fit(a.cricketHz * (1.0 + 0.07 * k));
        const double pulse = out.fit(30.0 + 6.0 * k);
        const double chirp = out.fit(1.6 + 0.7 * k);
        const double pan = k == 0 ? -0.55 : 0.6;
        for (std::size_t i = 0; i < out.frames(); ++i) {
            const double t = timeOf(i);
            // The position inside the current chirp cycle, from 0 to 1. Sound fills the first 35
            // percent: at 1.6 chirps a second that is about 0.22 s, or some six or seven pulses at
            // 30 a second.
            const double within = chirp * t - std::floor(chirp * t);
            if (within >= 0.35) continue;
            // The squared sine is zero at both ends of the sounding stretch, so cutting off at
            // 0.35 makes no click.
            const double chirpEnv = std::pow(std::sin(std::numbers::pi * within / 0.35), 2.0);
            const double pulseEnv = std::pow(0.5 - 0.5 * std::cos(kTwoPi * pulse * t), 2.0);
            part.mixPanned(static_cast<std::int64_t>(i), std::sin(kTwoPi * carrier * t) * chirpEnv * pulseEnv * (1.0 - 0.3 * k), pan);
        }
    }
    out.addNormalised(part, a.crickets);
}

// Turns a rate per minute into a whole number of events for this length: 12 a minute over 20 s
// gives 4. Rates that round to 0, such as 1 a minute over 20 s, give no events at all.
int countOver(double perMinute, const Signal& out) { return static_cast<int>(std::lround(perMinute * out.seconds() / 60.0)); }

// Calls fall at independent random times and may overlap. Each varies in pitch, loudness and
// place, so repeats of one croak recipe do not sound alike.
void frogs(Signal& out, const Ambience& a, Rng& rng) {
    if (a.frogLevel <= 0.0) return;
    Signal part = blank(out);
    for (int n = countOver(a.frogs, out); n > 0; --n) {
        const double at = rng.range(0.0, out.seconds());
        const double pitch = rng.range(0.8, 1.25);
        const double gain = rng.range(0.45, 1.0);
        const double pan = rng.range(-0.8, 0.8);
        CroakVoice::burst(a.frog, pitch, rng).mixInto(part, at, gain, pan);
    }
    out.addNormalised(part, a.frogLevel);
}

// A call is two to five quick chirps, each gliding up or down with a fast trill.
void birds(Signal& out, const Ambience& a, Rng& rng) {
    if (a.birdLevel <= 0.0) return;
    Signal part = blank(out);
    Timbre chirp{.partials = {{1.0, 1.0, 1.0}, {2.0, 0.12, 0.6}}, .attack = 0.006, .decay = 0.09, .release = 0.02,
                 .glide = 0.0, .vibratoHz = 34.0, .vibratoDepth = 0.025};
    for (int n = countOver(a.birds, out); n > 0; --n) {
        const double at = rng.range(0.0, out.seconds());
        const double base = rng.range(a.birdLowHz, a.birdHighHz);
        const double pan = rng.range(-0.9, 0.9);
        const double gain = rng.range(0.4, 1.0);
        const int chirps = 2 + static_cast<int>(rng.next() % 4);
        double when = at;
        for (int k = 0; k < chirps; ++k) {
            // The shared timbre is changed for each chirp before the note is made; the remaining
            // fields stay as set above.
            chirp.glide = rng.range(-5.0, 7.0);
            ToneVoice::note(chirp, base * rng.range(0.9, 1.15), rng.range(0.05, 0.11))
                .mixInto(part, when, gain * rng.range(0.6, 1.0), pan);
            // Steps from start to start, not from the note's end, so a long chirp of 0.11 s can
            // slightly overlap the next after a 0.1 s step.
            when += rng.range(0.1, 0.17);
        }
    }
    out.addNormalised(part, a.birdLevel);
}

// Serves drips and bubbles alike. The pitch factor runs from 1 to highHz / lowHz, for example 1 to
// 3 for 400 and 1200, so lowHz must not be zero.
void scatter(Signal& out, const Scatter& s, Rng& rng) {
    if (s.level <= 0.0) return;
    Signal part = blank(out);
    const Hit drop{.noise = 0.0, .thump = 1.0, .thumpFrom = s.lowHz, .thumpTo = s.lowHz * 2.0, .thumpDecay = 0.022};
    for (int n = countOver(s.perMinute, out); n > 0; --n) {
        const double at = rng.range(0.0, out.seconds());
        const double pitch = rng.range(1.0, s.highHz / s.lowHz);
        HitVoice::burst(drop, pitch, rng).mixInto(part, at, rng.range(0.4, 1.0), rng.range(-0.8, 0.8));
    }
    out.addNormalised(part, s.level);
}

}  // namespace

// Adds to whatever the output already holds. Water and wind each get a second, higher and quieter
// band with a different number of swells per loop, so the two bands do not rise and fall together.
// The hum and crickets take nothing from the generator, so changing them leaves the random layers
// as they were.
void AmbienceVoice::render(const Ambience& a, Signal& out, Rng& rng) {
    bed(out, rng, a.water, Biquad(FilterKind::Lowpass, a.waterHz, 0.6), 3.0, 0.35);
    bed(out, rng, a.water * 0.4, Biquad(FilterKind::Bandpass, a.waterHz * 2.6, 1.2), 5.0, 0.6);
    bed(out, rng, a.wind, Biquad(FilterKind::Bandpass, a.windHz, 0.5), a.gusts, 0.75);
    bed(out, rng, a.wind * 0.35, Biquad(FilterKind::Bandpass, a.windHz * 2.2, 2.0), a.gusts + 1.0, 0.85);
    bed(out, rng, a.rumble, Biquad(FilterKind::Lowpass, 110.0, 0.7), 2.0, 0.5);
    hum(out, a);
    crickets(out, a);
    frogs(out, a, rng);
    birds(out, a, rng);
    scatter(out, a.drips, rng);
    scatter(out, a.bubbles, rng);
}

}  // namespace soundgen
