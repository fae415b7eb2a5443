/*
 * Renders each melody track and drum line into a signal of its own, then adds it to the output
 * with its peak at that track's gain. Beats are turned into seconds first, as the tone and hit
 * voices work in seconds.
 */
#include "tools/assetgen/sound/MusicVoice.hpp"

#include "tools/assetgen/sound/HitVoice.hpp"
#include "tools/assetgen/sound/ToneVoice.hpp"

namespace soundgen {

namespace {
constexpr int kStepsPerBar = 16;
constexpr int kBeatsPerBar = 4;
}

void MusicVoice::render(const Music& music, Signal& out, Rng& rng) {
    const double beat = 60.0 / music.bpm;
    // The track is a copy, so rescaling its notes leaves the recipe alone. At 120 bpm a beat is
    // 0.5 s, and a note at beat 3 starts at 1.5 s.
    for (Tones track : music.tracks) {
        for (Note& n : track.notes) {
            n.at *= beat;
            n.length *= beat;
        }
        Signal part(out.channels(), out.frames(), out.periodic());
        ToneVoice::render(track, part);
        out.addNormalised(part, track.gain);
    }
    const double step = beat * kBeatsPerBar / kStepsPerBar;
    for (const DrumTrack& drum : music.drums) {
        Signal part(out.channels(), out.frames(), out.periodic());
        for (int bar = 0; bar < music.bars; ++bar)
            for (std::size_t s = 0; s < drum.pattern.size(); ++s) {
                const char c = drum.pattern[s];
                if (c != 'x' && c != 'o') continue;
                const double at = (bar * kStepsPerBar + static_cast<double>(s)) * step;
                // A new burst for each stroke draws new noise, so repeated hits differ slightly.
                // The 0.5 counts only beside an 'x', because the line is normalised afterwards.
                HitVoice::burst(drum.hit, 1.0, rng).mixInto(part, at, c == 'x' ? 1.0 : 0.5, drum.hit.pan);
            }
        out.addNormalised(part, drum.hit.gain);
    }
}

}  // namespace soundgen
