/*
 * Holds the data from which the game's sounds are made, as one table of recipes that is built on
 * first use and then only read. Small builders fill in the settings shared by effects, flight
 * loops and pond loops, so an entry there states little more than its path, length and layers. The
 * menu tune is computed instead, by laying short note patterns over a repeating round of four
 * chords. Lookups hand out references into the one table, which lives until the program ends.
 */
#include "tools/assetgen/sound/SoundRecipes.hpp"

#include <stdexcept>

namespace soundgen {

namespace {

// Each recipe draws its own random numbers, seeded from its path.
std::uint64_t seedOf(const std::string& path) {
    // The seed depends on the path alone: renaming a sound gives it other random numbers, while
    // editing its layers or moving its entry in the table does not.
    std::uint64_t h = 1469598103934665603ULL;
    // Reading the bytes as unsigned char keeps values above 127 from being sign-extended into the
    // upper bits of h. The multiplication is expected to overflow; unsigned arithmetic wraps
    // modulo 2^64, so the result is well defined.
    for (unsigned char c : path) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Sustained tones sound louder than clicks and bursts of the same peak: they take a lower one.
Recipe effect(const std::string& path, double seconds, std::vector<Layer> layers, double peak = 0.8) {
    // Recipe is filled by position, here as in the other builders and the music entry: path, kind,
    // seconds, channels, kbps, seed, peak, layers. Swapping two numbers, such as channels and
    // kbps, would still compile.
    return {path, SoundKind::Effect, seconds, 1, 96, seedOf(path), peak, std::move(layers)};
}

// A loop has no seam when its slow movements complete whole cycles. The swell rates in the table
// are picked to match the lengths: 0.83 Hz over 1.2 s is 0.996 cycles, and 1.43 Hz over 1.4 s is
// 2.002. Change seconds and swellHz together.
Recipe flight(const std::string& path, double seconds, const Buzz& buzz) {
    return {path, SoundKind::Loop, seconds, 1, 96, seedOf(path), 0.55, {buzz}};
}

// Ponds have two channels where effects and flights have one. At 128 kbps that is 64 per channel,
// against 96 for the mono sounds.
Recipe pond(const std::string& path, double seconds, const Ambience& ambience) {
    return {path, SoundKind::Loop, seconds, 2, 128, seedOf(path), 0.6, {ambience}};
}

// ---- timbres -------------------------------------------------------------------------------

const Timbre kBell{.partials = {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.4, 0.25, 0.35}, {8.93, 0.1, 0.25}},
                   .attack = 0.002, .decay = 0.22, .release = 0.05};
// A partial is a frequency ratio, an amplitude and a decay scale. The scale multiplies decay, so
// the sixth harmonic fades with a time constant of 1.2 * 0.5 = 0.6 s against 1.2 s for the
// fundamental, and a held note grows mellower. The vibrato sways the pitch by 0.4% either way.
const Timbre kBrass{.partials = {{1, 1, 1}, {2, 0.7, 0.9}, {3, 0.5, 0.8}, {4, 0.35, 0.7}, {5, 0.22, 0.6}, {6, 0.12, 0.5}},
                    .attack = 0.025, .decay = 1.2, .release = 0.08, .vibratoHz = 5.5, .vibratoDepth = 0.004};
// Odd harmonics at roughly 1/n give the hollow colour of a square wave, and equal decay scales
// keep that colour as the note fades. The glide is in semitones over the note's length: a note at
// 392 Hz sags to about 379 Hz.
const Timbre kSadHorn{.partials = {{1, 1, 1}, {3, 0.33, 1}, {5, 0.2, 1}, {7, 0.14, 1}, {9, 0.11, 1}},
                      .attack = 0.015, .decay = 3.0, .release = 0.06, .glide = -0.6, .vibratoHz = 6.0, .vibratoDepth = 0.012};
// The decay is so long that a short beep stays level: after 0.11 s it has lost only about 2%, and
// the release ends it.
const Timbre kBeep{.partials = {{1, 1, 1}, {3, 0.25, 1}, {5, 0.1, 1}}, .attack = 0.003, .decay = 5.0, .release = 0.015};
// The odd harmonics fall off as about 1/n squared (1/9, 1/25), close to a triangle wave and so
// much softer than the horn.
const Timbre kFlute{.partials = {{1, 1, 1}, {3, 0.11, 1}, {5, 0.04, 1}}, .attack = 0.005, .decay = 0.5, .release = 0.03, .glide = -1.5};
// Rises by a fifth within each note, from 520 Hz to about 779 Hz, which makes a quick run of blips
// sound like bubbles.
const Timbre kBlip{.partials = {{1, 1, 1}, {2, 0.2, 0.5}}, .attack = 0.003, .decay = 0.05, .release = 0.02, .glide = 7.0};
// Harmonics at about 1/n come near a sawtooth. The pitch drops 14 semitones over the note, so one
// that starts at 1500 Hz ends near 668 Hz.
const Timbre kZap{.partials = {{1, 1, 1}, {2, 0.5, 1}, {3, 0.33, 1}, {4, 0.25, 1}, {5, 0.2, 1}, {6, 0.16, 1}},
                  .attack = 0.002, .decay = 0.12, .release = 0.03, .glide = -14.0};
// Upper partials die first, as on a plucked string: the fifth has a time constant of 0.32 * 0.25 =
// 0.08 s, a quarter of the fundamental's.
const Timbre kPluck{.partials = {{1, 1, 1}, {2, 0.4, 0.6}, {3, 0.22, 0.45}, {4, 0.1, 0.3}, {5, 0.05, 0.25}},
                    .attack = 0.006, .decay = 0.32, .release = 0.06};
const Timbre kBass{.partials = {{1, 1, 1}, {2, 0.45, 0.6}, {3, 0.15, 0.4}}, .attack = 0.008, .decay = 0.5, .release = 0.04};
// The slow attack and long release blend one chord into the next. At 120 bpm a chord of 3.8 beats
// lasts 1.9 s and then releases for 0.3 s, so it overlaps the following bar by 0.2 s.
const Timbre kPad{.partials = {{1, 1, 1}, {2, 0.2, 0.8}, {3, 0.08, 0.6}}, .attack = 0.08, .decay = 2.5, .release = 0.3};

// ---- the menu tune: C, A minor, F, G in every four bars; phrases A B A B ----------------

constexpr double kBeatsPerBar = 4.0;
// Indexed by bar % 4, in step with kChordTones: entry i here is the root of the chord in row i
// there. Change both together, and check the phrases against the new chords.
const int kChordRoots[] = {0, 9, 5, 7};  // C, A, F, G above the bass's C2
// Semitones from middle C, not from the bass's C2. The chords are inverted to stay close together,
// so neighbouring ones share tones: A minor is {-3, 0, 4} (A, C, E) and F is {-7, -3, 0} (F, A,
// C), with A and C held in place.
const int kChordTones[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};

// Notes are start, semitones above middle C and length, with start and length in beats. A phrase
// fills exactly 16 beats, or four bars: the last note here starts at 14 and lasts 2. It closes on
// G, a tone of the fourth chord, which leads back to C.
const std::vector<Note> kPhraseA{
    {0, 16, 1}, {1, 19, 1}, {2, 21, 0.5}, {2.5, 19, 0.5}, {3, 16, 1},
    {4, 12, 1.5}, {5.5, 14, 0.5}, {6, 16, 1}, {7, 12, 1},
    {8, 17, 1}, {9, 16, 0.5}, {9.5, 14, 0.5}, {10, 12, 1}, {11, 9, 1},
    {12, 11, 1}, {13, 14, 1}, {14, 19, 2},
};
// The answering phrase starts higher, on the C two octaves above middle C (24), and also ends
// within its 16 beats, on the D of the G chord.
const std::vector<Note> kPhraseB{
    {0, 24, 0.5}, {0.5, 23, 0.5}, {1, 19, 1}, {2, 16, 1}, {3, 19, 1},
    {4, 21, 1.5}, {5.5, 19, 0.5}, {6, 16, 2},
    {8, 17, 0.5}, {8.5, 19, 0.5}, {9, 21, 1}, {10, 24, 1}, {11, 21, 1},
    {12, 19, 1}, {13, 17, 0.5}, {13.5, 14, 0.5}, {14, 11, 1}, {15, 14, 1},
};

// Strings whole phrases together, so bars should be a multiple of 4; otherwise the last phrase
// would run past the final bar.
Tones melody(int bars) {
    Tones track{.rootHz = 261.63, .timbre = kPluck, .gain = 0.8};
    const int phraseBars = 4;
    for (int start = 0; start < bars; start += phraseBars) {
        // With 16 bars, start takes the values 0, 4, 8 and 12, and the phrase numbers 0 to 3
        // alternate A B A B.
        const auto& phrase = (start / phraseBars) % 2 == 0 ? kPhraseA : kPhraseB;
        for (Note n : phrase) {
            // n is a copy, so the shared phrase keeps its own times. In the second phrase start is
            // 4 bars, which moves a note at beat 1 to beat 17.
            n.at += start * kBeatsPerBar;
            n.pan = 0.15;
            track.notes.push_back(n);
        }
    }
    return track;
}

// Repeats one figure per bar and moves it to that bar's chord root.
Tones bassLine(int bars) {
    Tones track{.rootHz = 65.41, .timbre = kBass, .gain = 0.6};
    // Root, root, fifth, octave, fifth. These steps fit major and minor chords alike because the
    // figure has no third.
    const Note pattern[] = {{0, 0, 0.9}, {1.5, 0, 0.4, 0.7}, {2, 7, 0.9}, {3, 12, 0.4, 0.7}, {3.5, 7, 0.4, 0.8}};
    for (int bar = 0; bar < bars; ++bar)
        for (Note n : pattern) {
            n.at += bar * kBeatsPerBar;
            // In an A minor bar the root is 9, so the figure 0, 0, 7, 12, 7 becomes 9, 9, 16, 21,
            // 16 semitones above C2.
            n.semis += kChordRoots[bar % 4];
            track.notes.push_back(n);
        }
    return track;
}

// Three notes start together on each bar line and last 3.8 of its 4 beats. They sit slightly left
// (-0.2), opposite the melody at 0.15.
Tones chords(int bars) {
    Tones track{.rootHz = 261.63, .timbre = kPad, .gain = 0.25};
    for (int bar = 0; bar < bars; ++bar)
        for (int tone : kChordTones[bar % 4]) track.notes.push_back({bar * kBeatsPerBar, static_cast<double>(tone), 3.8, 0.6, -0.2});
    return track;
}

// 16 bars of 4 beats at 120 bpm last 32 s, the length given in the music's table entry. A change
// to bpm or bars must be carried over there, or the loop would no longer close on a bar line. Bars
// must also stay a multiple of 4 for the phrases and chords to come out even.
Music menuTune() {
    const int bars = 16;
    // Mostly a thump falling from 130 to 48 Hz, with a short trace of noise for the click of the
    // beater.
    const Hit kick{.cutoffFrom = 800, .cutoffTo = 200, .noise = 0.15, .noiseDecay = 0.01, .thump = 1.0, .thumpFrom = 130,
                   .thumpTo = 48, .thumpDecay = 0.14, .gain = 0.55};
    // The reverse balance of the kick: band-passed noise carries the sound and the thump only
    // gives it body.
    const Hit snare{.filter = FilterKind::Bandpass, .cutoffFrom = 2200, .cutoffTo = 1500, .q = 0.8, .noiseDecay = 0.08,
                    .thump = 0.4, .thumpFrom = 210, .thumpTo = 180, .thumpDecay = 0.05, .gain = 0.35, .pan = -0.1};
    const Hit hat{.filter = FilterKind::Highpass, .cutoffFrom = 8000, .cutoffTo = 7000, .noiseDecay = 0.022,
                  .gain = 0.18, .pan = 0.3};
    // The drum patterns are 16 characters long and must stay equal in length to keep the drums
    // aligned. The kick is marked at steps 0, 8 and 10 and the snare at 4 and 12, so the two never
    // strike together.
    return Music{.bpm = 120,
                 .bars = bars,
                 .tracks = {melody(bars), bassLine(bars), chords(bars)},
                 .drums = {{kick, "x.......x.x....."}, {snare, "....x.......x..."}, {hat, "x.o.x.o.x.o.x.oo"}}};
}

// ---- the pond's frogs -----------------------------------------------------------------------

const Croak kPondFrog{.pulseHz = 38, .pulseEnd = 0.8, .formant1 = 450, .formant2 = 1100, .length = 0.22, .repeats = 2, .gap = 0.09};
// The quickest of the pond's frogs, with three croaks of 0.12 s.
const Croak kRibbit{.pulseHz = 45, .pulseEnd = 0.85, .formant1 = 520, .formant2 = 1300, .length = 0.12, .repeats = 3, .gap = 0.07};
const Croak kJarFrog{.pulseHz = 34, .pulseEnd = 0.8, .formant1 = 380, .formant2 = 950, .length = 0.25, .repeats = 2, .gap = 0.12};
// The slowest pulse and the longest croak of the five. Repeats and gap are not set, so they take
// the defaults of Croak.
const Croak kBullfrog{.pulseHz = 30, .pulseEnd = 0.75, .formant1 = 400, .formant2 = 1000, .length = 0.32};
// The only one of these five that sets rasp, for the murky pond of level 6.
const Croak kMudFrog{.pulseHz = 40, .pulseEnd = 0.8, .formant1 = 480, .formant2 = 1150, .length = 0.2, .repeats = 2, .gap = 0.1, .rasp = 0.35};

std::vector<Recipe> makeTable() {
    return {
        // ---- interface ----
        effect("sounds/interface/tab01.mp3", 0.09,
               {Hit{.filter = FilterKind::Bandpass, .cutoffFrom = 5000, .cutoffTo = 3000, .q = 1.2, .noise = 0.6,
                    .noiseDecay = 0.003, .ping = 1.0, .pingHz = 2300, .pingDecay = 0.012, .attack = 0.0005}}),
        effect("sounds/interface/arcadehit.mp3", 0.35,
               {Hit{.cutoffFrom = 3000, .cutoffTo = 400, .q = 0.8, .noise = 0.6, .noiseDecay = 0.03, .thump = 1.0,
                    .thumpFrom = 260, .thumpTo = 90, .thumpDecay = 0.07, .ping = 0.4, .pingHz = 1200, .pingDecay = 0.025}}),
        effect("sounds/interface/catchbonus.mp3", 0.9,
               {Tones{.rootHz = 1046.5, .timbre = kBell,
                      .notes = {{0, 0, 0.1}, {0.07, 4, 0.1}, {0.14, 7, 0.1}, {0.21, 12, 0.3}, {0.21, 16, 0.3, 0.5}}}}),
        effect("sounds/interface/combofx.mp3", 0.8,
               {Tones{.rootHz = 880, .timbre = kBell,
                      .notes = {{0, 0, 0.08, 0.6}, {0.045, 2, 0.08, 0.65}, {0.09, 4, 0.08, 0.7}, {0.135, 7, 0.08, 0.8},
                                {0.18, 9, 0.08, 0.85}, {0.225, 12, 0.08, 0.9}, {0.27, 16, 0.4, 1.0}}}}),
        effect("sounds/interface/countdownalert.mp3", 0.2, {Tones{.rootHz = 1318.5, .timbre = kBeep, .notes = {{0, 0, 0.11}}}}, 0.45),
        effect("sounds/interface/levelcomplete.mp3", 1.45,
               {Tones{.rootHz = 392, .timbre = kBrass,
                      .notes = {{0, 0, 0.11}, {0.12, 5, 0.11}, {0.24, 9, 0.11}, {0.36, 12, 0.3}, {0.7, 5, 0.65, 0.8},
                                {0.7, 9, 0.65, 0.8}, {0.7, 12, 0.65, 0.9}, {0.7, 17, 0.65, 1.0}}},
                Hit{.at = 0.7, .filter = FilterKind::Highpass, .cutoffFrom = 8000, .cutoffTo = 6000, .noiseDecay = 0.15, .gain = 0.25}}),
        effect("sounds/interface/levelfail.mp3", 1.45,
               {Tones{.rootHz = 392, .timbre = kSadHorn,
                      .notes = {{0, 0, 0.25}, {0.3, -1, 0.25}, {0.6, -2, 0.25}, {0.9, -3, 0.45}}}},
               0.45),
        effect("sounds/interface/lostlife.mp3", 0.5, {Tones{.rootHz = 660, .timbre = kFlute, .notes = {{0, 0, 0.14}, {0.16, -5, 0.24}}}},
               0.5),
        effect("sounds/interface/potionprotect.mp3", 0.9,
               {Tones{.rootHz = 520, .timbre = kBlip,
                      .notes = {{0, 0, 0.06}, {0.05, 5, 0.06}, {0.1, 3, 0.06}, {0.16, 8, 0.06}, {0.22, 7, 0.06},
                                {0.28, 12, 0.06}, {0.34, 15, 0.07}}},
                Tones{.rootHz = 1568, .timbre = kBell, .notes = {{0.4, 0, 0.3, 0.6}, {0.4, 4, 0.3, 0.5}, {0.42, 7, 0.3, 0.5}}, .gain = 0.5}}),

        // ---- the frog ----
        effect("sounds/fx/froggreak.mp3", 0.4,
               {Croak{.pulseHz = 48, .pulseEnd = 0.75, .formant1 = 520, .formant2 = 1250, .q = 4, .length = 0.26, .rasp = 0.15},
                Hit{.filter = FilterKind::Bandpass, .cutoffFrom = 1500, .cutoffTo = 4000, .q = 2, .noiseDecay = 0.03, .gain = 0.35}}),
        effect("sounds/fx/mount_smacking_frog_slplash.mp3", 0.6,
               {Hit{.cutoffFrom = 5000, .cutoffTo = 600, .q = 0.9, .noiseDecay = 0.045, .thump = 0.9, .thumpFrom = 200,
                    .thumpTo = 70, .thumpDecay = 0.07, .attack = 0.0008},
                Hit{.at = 0.03, .filter = FilterKind::Bandpass, .cutoffFrom = 3000, .cutoffTo = 1200, .q = 0.8,
                    .noiseDecay = 0.12, .wobbleHz = 35, .wobbleDepth = 0.5, .gain = 0.5},
                Hit{.at = 0.08, .noise = 0, .thump = 1, .thumpFrom = 500, .thumpTo = 1100, .thumpDecay = 0.03, .gain = 0.3}}),

        // ---- prey and hunters: what they do besides flying ----
        effect("sounds/fx/shitsfx.mp3", 0.45,
               {Hit{.cutoffFrom = 2200, .cutoffTo = 250, .q = 1, .noiseDecay = 0.06, .thump = 0.7, .thumpFrom = 150,
                    .thumpTo = 55, .thumpDecay = 0.06, .wobbleHz = 22, .wobbleDepth = 0.4},
                Hit{.at = 0.05, .filter = FilterKind::Bandpass, .cutoffFrom = 1800, .cutoffTo = 700, .q = 1.5, .noiseDecay = 0.08, .gain = 0.4}}),
        effect("sounds/fx/dringblood.mp3", 0.5,  // repeated every 31 frames while feeding
               {Hit{.filter = FilterKind::Bandpass, .cutoffFrom = 450, .cutoffTo = 1500, .q = 6, .noiseDecay = 0.22,
                    .wobbleHz = 14, .wobbleDepth = 0.8, .attack = 0.03},
                Hit{.at = 0.3, .noise = 0, .thump = 1, .thumpFrom = 300, .thumpTo = 150, .thumpDecay = 0.05, .gain = 0.5}}),
        effect("sounds/fx/bee_instecting.mp3", 0.45,
               {Tones{.rootHz = 1500, .timbre = kZap, .notes = {{0, 0, 0.2}}},
                Hit{.filter = FilterKind::Bandpass, .cutoffFrom = 6000, .cutoffTo = 3000, .q = 2, .noiseDecay = 0.03,
                    .attack = 0.0005, .gain = 0.6},
                Hit{.noise = 0, .thump = 1, .thumpFrom = 220, .thumpTo = 80, .thumpDecay = 0.05, .gain = 0.5}}),

        // ---- escapes: the buzz speeds off and fades ----
        effect("sounds/fx/fly01_escaping.mp3", 0.7,
               {Buzz{.hz = 215, .harmonics = 14, .rolloff = 1.1, .flutterHz = 13, .flutterDepth = 0.3, .vibratoHz = 4,
                     .vibratoDepth = 0.03, .noise = 0.1, .sweep = 1.6, .attack = 0.01, .decay = 0.28}}),
        effect("sounds/fx/avfly03_escape.mp3", 0.7,
               {Buzz{.hz = 160, .harmonics = 16, .flutterHz = 20, .flutterDepth = 0.45, .vibratoHz = 3, .vibratoDepth = 0.03,
                     .noise = 0.12, .sweep = 1.8, .decay = 0.3}}),
        effect("sounds/fx/avfly_05_escape.mp3", 0.75,
               {Buzz{.hz = 190, .harmonics = 14, .rolloff = 1.05, .flutterHz = 9, .flutterDepth = 0.4, .vibratoHz = 3,
                     .vibratoDepth = 0.04, .noise = 0.1, .sweep = 1.5, .decay = 0.3}}),
        effect("sounds/fx/avfly_06_escape.mp3", 0.8,
               {Buzz{.hz = 170, .harmonics = 14, .flutterHz = 11, .flutterDepth = 0.4, .vibratoHz = 2.5, .vibratoDepth = 0.03,
                     .noise = 0.12, .sweep = 1.45, .decay = 0.35}}),
        effect("sounds/fx/goldfly_escape.mp3", 0.6,
               {Buzz{.hz = 390, .harmonics = 12, .flutterHz = 16, .flutterDepth = 0.3, .vibratoHz = 7, .vibratoDepth = 0.03,
                     .noise = 0.06, .sweep = 1.7, .decay = 0.22},
                Tones{.rootHz = 2093, .timbre = kBell, .notes = {{0, 0, 0.08, 0.5}, {0.06, 7, 0.08, 0.4}}, .gain = 0.35}}),
        effect("sounds/fx/dragonfly_attack.mp3", 0.9,
               {Buzz{.hz = 90, .harmonics = 20, .rolloff = 0.75, .flutterHz = 34, .flutterDepth = 0.7, .noise = 0.2,
                     .sweep = 2.0, .attack = 0.05, .decay = 0.6}}),
        effect("sounds/fx/dragonfly_escape.mp3", 0.9,
               {Buzz{.hz = 115, .harmonics = 20, .rolloff = 0.75, .flutterHz = 30, .flutterDepth = 0.65, .noise = 0.2,
                     .sweep = 0.65, .attack = 0.01, .decay = 0.3}}),

        // ---- flights: seamless buzz loops, each kind its own pitch and wing rhythm ----
        flight("sounds/fx/fly01.mp3", 1.2,
               {.hz = 205, .harmonics = 14, .rolloff = 1.1, .flutterHz = 13, .flutterDepth = 0.35, .vibratoHz = 3,
                .vibratoDepth = 0.03, .swellHz = 0.83, .swellDepth = 0.3, .noise = 0.08}),
        flight("sounds/fx/fly02_flying.mp3", 1.0,
               {.hz = 470, .harmonics = 10, .rolloff = 0.8, .flutterHz = 6, .flutterDepth = 0.15, .vibratoHz = 5,
                .vibratoDepth = 0.02, .swellHz = 1, .swellDepth = 0.25, .noise = 0.05}),
        flight("sounds/fx/avfly2B_flying.mp3", 0.9,
               {.hz = 555, .harmonics = 10, .rolloff = 0.85, .flutterHz = 9, .flutterDepth = 0.2, .vibratoHz = 6,
                .vibratoDepth = 0.025, .swellHz = 1.1, .swellDepth = 0.2, .noise = 0.05}),
        flight("sounds/fx/avfly03_flying.mp3", 1.0,
               {.hz = 150, .harmonics = 16, .flutterHz = 20, .flutterDepth = 0.5, .vibratoHz = 3, .vibratoDepth = 0.03,
                .swellHz = 1, .swellDepth = 0.3, .noise = 0.12}),
        flight("sounds/fx/av03_part_flying.mp3", 0.6,
               {.hz = 330, .harmonics = 12, .rolloff = 1.1, .flutterHz = 26, .flutterDepth = 0.45, .vibratoHz = 5,
                .vibratoDepth = 0.03, .swellHz = 1.67, .swellDepth = 0.2, .noise = 0.08}),
        flight("sounds/fx/avfly04_flying.mp3", 1.2,
               {.hz = 260, .harmonics = 12, .rolloff = 1.05, .flutterHz = 5, .flutterDepth = 0.6, .vibratoHz = 2.5,
                .vibratoDepth = 0.03, .swellHz = 0.83, .swellDepth = 0.2, .noise = 0.08}),
        flight("sounds/fx/avfly_05_flying.mp3", 1.4,
               {.hz = 185, .harmonics = 14, .rolloff = 1.05, .flutterHz = 9, .flutterDepth = 0.4, .vibratoHz = 3,
                .vibratoDepth = 0.035, .swellHz = 1.43, .swellDepth = 0.3, .noise = 0.1}),
        flight("sounds/fx/avfly_06_flying.mp3", 1.4,
               {.hz = 165, .harmonics = 14, .flutterHz = 11, .flutterDepth = 0.4, .vibratoHz = 2, .vibratoDepth = 0.03,
                .swellHz = 0.71, .swellDepth = 0.35, .noise = 0.12}),
        flight("sounds/fx/bee_moving_flying.mp3", 1.4,
               {.hz = 235, .harmonics = 18, .rolloff = 0.9, .flutterHz = 4, .flutterDepth = 0.15, .vibratoHz = 2,
                .vibratoDepth = 0.04, .swellHz = 0.71, .swellDepth = 0.35, .noise = 0.06}),
        flight("sounds/fx/gold_fly_flying.mp3", 1.1,
               {.hz = 380, .harmonics = 12, .flutterHz = 16, .flutterDepth = 0.3, .vibratoHz = 7, .vibratoDepth = 0.025,
                .swellHz = 0.9, .swellDepth = 0.25, .noise = 0.06}),
        flight("sounds/fx/dragonfly_flying.mp3", 1.3,
               {.hz = 85, .harmonics = 20, .rolloff = 0.75, .flutterHz = 32, .flutterDepth = 0.7, .vibratoHz = 1.5,
                .vibratoDepth = 0.02, .swellHz = 0.77, .swellDepth = 0.3, .noise = 0.2}),

        // ---- pond ambiences, one per chapter (the arcade's backgrounds reuse them) ----
        pond("sounds/ambiance/ambiance_classic_level_1.mp3", 30,  // tadpole: a sunny pond
             {.water = 0.15, .waterHz = 600, .wind = 0.05, .windHz = 800, .gusts = 2, .frogs = 14, .frogLevel = 0.55,
              .frog = kPondFrog, .birds = 16, .birdLevel = 0.45, .birdLowHz = 2600, .birdHighHz = 4800,
              .drips = {6, 700, 1400, 0.2}, .bubbles = {10, 300, 600, 0.2}}),
        pond("sounds/ambiance/ambiance_classic_level_2.mp3", 28,  // on the road: wind and a far rumble
             {.water = 0.1, .wind = 0.2, .windHz = 650, .gusts = 3, .rumble = 0.25, .frogs = 9, .frogLevel = 0.45,
              .frog = kRibbit, .birds = 8, .birdLevel = 0.35, .birdLowHz = 2000, .birdHighHz = 3500,
              .bubbles = {6, 300, 600, 0.2}}),
        pond("sounds/ambiance/ambiance_classic_level_3.mp3", 32,  // captivity: dripping, a low hum
             {.water = 0.08, .waterHz = 450, .hum = 0.12, .humHz = 98, .frogs = 6, .frogLevel = 0.45, .frog = kJarFrog,
              .drips = {24, 900, 2200, 0.45}, .bubbles = {8, 250, 500, 0.25}}),
        pond("sounds/ambiance/ambiance_classic_level_4.mp3", 36,  // escape: night, crickets
             {.water = 0.1, .waterHz = 500, .wind = 0.04, .windHz = 500, .gusts = 2, .frogs = 20, .frogLevel = 0.6,
              .frog = kBullfrog, .crickets = 0.3, .cricketHz = 4400, .bubbles = {5, 300, 600, 0.15}}),
        pond("sounds/ambiance/ambiance_classic_level_5.mp3", 26,  // ordeal: a gale and rain drops
             {.water = 0.12, .waterHz = 800, .wind = 0.3, .windHz = 900, .gusts = 4, .frogs = 5, .frogLevel = 0.4,
              .frog = kPondFrog, .birds = 4, .birdLevel = 0.25, .drips = {60, 1200, 2600, 0.3}}),
        pond("sounds/ambiance/ambiance_classic_level_6.mp3", 34,  // the dirty: murky, bubbling water
             {.water = 0.15, .waterHz = 350, .rumble = 0.15, .frogs = 10, .frogLevel = 0.55, .frog = kMudFrog, .birds = 5,
              .birdLevel = 0.25, .bubbles = {40, 180, 420, 0.45}}),

        // ---- the menu music ----
        Recipe{"sounds/music/gameMusic.mp3", SoundKind::Loop, 32.0, 2, 160, seedOf("sounds/music/gameMusic.mp3"), 0.7,
               {menuTune()}},
    };
}

}  // namespace

const std::vector<Recipe>& SoundRecipes::all() {
    // Initialising a local static is thread-safe, and the table is const afterwards, so the
    // generator's threads can read it without a lock. The references and pointers they hold stay
    // valid because it never changes.
    static const std::vector<Recipe> table = makeTable();
    return table;
}

const Recipe& SoundRecipes::find(const std::string& path) {
    // A linear, case-sensitive comparison of the full path, with its "sounds/" prefix and
    // extension. The reference returned points into the static table, not to a copy.
    for (const Recipe& r : all())
        if (r.path == path) return r;
    throw std::out_of_range("no sound recipe for " + path);
}

}  // namespace soundgen
