#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "tools/assetgen/sound/Biquad.hpp"

namespace soundgen {

// One overtone of a pitched note: frequency ratio to the fundamental, level, and how much
// faster (below 1) or slower it dies away than the note's decay.
struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decayScale = 1.0;
};

struct Timbre {
    std::vector<Partial> partials{{1.0, 1.0, 1.0}};
    double attack = 0.005;   // s
    double decay = 0.3;      // s, time constant of the exponential fall
    double release = 0.04;   // s, after the note's length
    double glide = 0.0;      // semitones travelled over the note's length
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
};

struct Note {
    double at = 0.0;      // s (beats inside a music track)
    double semis = 0.0;   // above the track's root
    double length = 0.1;  // s (beats inside a music track)
    double velocity = 1.0;
    double pan = 0.0;
};

// A sequence of pitched notes sharing one timbre: chimes, fanfares, beeps, melodies.
struct Tones {
    double rootHz = 440.0;
    Timbre timbre;
    std::vector<Note> notes{};
    double gain = 1.0;
};

// An insect's wing buzz: a harmonic-rich tone with wing-beat flutter, vibrato and a slower
// swell. As an effect it may sweep its pitch (by the ratio `sweep`) and die away.
struct Buzz {
    double hz = 200.0;
    int harmonics = 12;
    double rolloff = 1.0;        // harmonic h has level 1 / h^rolloff
    double flutterHz = 0.0;      // wing-beat amplitude modulation
    double flutterDepth = 0.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;
    double swellHz = 0.0;
    double swellDepth = 0.0;
    double noise = 0.0;          // breathy band of noise around the third harmonic
    double sweep = 1.0;          // pitch ratio reached at the end (effects only)
    double attack = 0.02;        // effects only
    double decay = 0.0;          // effects only; 0 keeps the level
    double gain = 1.0;
};

// A percussive burst: swept filtered noise, a pitch-dropping (or rising) thump and a
// fixed ping, with an optional wobble of the level. Clicks, smacks, splats, drums, drips.
struct Hit {
    double at = 0.0;
    FilterKind filter = FilterKind::Lowpass;
    double cutoffFrom = 4000.0;
    double cutoffTo = 1000.0;
    double q = 0.7;
    double noise = 1.0;
    double noiseDecay = 0.05;
    double thump = 0.0;
    double thumpFrom = 150.0;
    double thumpTo = 60.0;
    double thumpDecay = 0.06;
    double ping = 0.0;
    double pingHz = 1000.0;
    double pingDecay = 0.02;
    double wobbleHz = 0.0;
    double wobbleDepth = 0.0;
    double attack = 0.001;
    double gain = 1.0;
    double pan = 0.0;
};

// A frog's croak: a falling pulse train through two formant filters, repeated.
struct Croak {
    double at = 0.0;
    double pulseHz = 50.0;
    double pulseEnd = 0.85;  // pulse rate ratio reached at the end of each croak
    double formant1 = 600.0;
    double formant2 = 1400.0;
    double q = 5.0;
    double length = 0.25;
    int repeats = 1;
    double gap = 0.1;
    double rasp = 0.1;
    double gain = 1.0;
    double pan = 0.0;
};

// Randomly placed short drops ("plinks") of rising pitch: water drips and bubbles.
struct Scatter {
    double perMinute = 0.0;
    double lowHz = 600.0;
    double highHz = 1500.0;
    double level = 0.0;
};

// A pond's background, built to repeat: every bed of noise, hum and chirp is periodic over
// the loop and every event wraps round its end.
struct Ambience {
    double water = 0.0;        // lapping bed level
    double waterHz = 500.0;
    double wind = 0.0;
    double windHz = 700.0;
    double gusts = 2.0;        // gust swells per loop
    double rumble = 0.0;       // far low rumble
    double hum = 0.0;
    double humHz = 100.0;
    double frogs = 0.0;        // croaks per minute
    double frogLevel = 0.0;
    Croak frog{};
    double birds = 0.0;        // calls per minute
    double birdLevel = 0.0;
    double birdLowHz = 2500.0;
    double birdHighHz = 4500.0;
    double crickets = 0.0;     // level
    double cricketHz = 4400.0;
    Scatter drips{};
    Scatter bubbles{};
    double gain = 1.0;
};

// A percussion line: one hit on every 'x' (full) or 'o' (soft) of a sixteen-step bar, at
// the level hit.gain within the tune.
struct DrumTrack {
    Hit hit{};
    std::string pattern{};
};

// A looping tune in 4/4: tracks of notes timed in beats (each at its level `gain` within
// the tune) and percussion.
struct Music {
    double bpm = 120.0;
    int bars = 16;
    std::vector<Tones> tracks{};
    std::vector<DrumTrack> drums{};
    double gain = 1.0;
};

using Layer = std::variant<Buzz, Tones, Hit, Croak, Ambience, Music>;

enum class SoundKind { Effect, Loop };

// How one sound file is made: its path under the asset folder, its length, its layers. Each
// layer is rendered on its own and mixed in with its peak at the layer's `gain`.
struct Recipe {
    std::string path{};
    SoundKind kind = SoundKind::Effect;
    double seconds = 0.5;
    int channels = 1;
    int kbps = 96;
    std::uint64_t seed = 1;
    double peak = 0.8;  // level the mixed signal is scaled to
    std::vector<Layer> layers{};
};

}  // namespace soundgen
