// The generated sound tree: every file the game names is there, decodes at 44.1 kHz to the
// length of its recipe, effects are audible and fade at both ends, loops repeat seamlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "tests/sounds/DecodedSound.hpp"
#include "tools/assetgen/sound/Renderer.hpp"
#include "tools/assetgen/sound/SoundRecipes.hpp"

namespace {

using soundgen::Recipe;
using soundgen::SoundKind;

// Every sound path the game registers or plays.
const std::set<std::string> kGamePaths{
    "sounds/ambiance/ambiance_classic_level_1.mp3", "sounds/ambiance/ambiance_classic_level_2.mp3",
    "sounds/ambiance/ambiance_classic_level_3.mp3", "sounds/ambiance/ambiance_classic_level_4.mp3",
    "sounds/ambiance/ambiance_classic_level_5.mp3", "sounds/ambiance/ambiance_classic_level_6.mp3",
    "sounds/fx/av03_part_flying.mp3",               "sounds/fx/avfly03_escape.mp3",
    "sounds/fx/avfly03_flying.mp3",                 "sounds/fx/avfly04_flying.mp3",
    "sounds/fx/avfly2B_flying.mp3",                 "sounds/fx/avfly_05_escape.mp3",
    "sounds/fx/avfly_05_flying.mp3",                "sounds/fx/avfly_06_escape.mp3",
    "sounds/fx/avfly_06_flying.mp3",                "sounds/fx/bee_instecting.mp3",
    "sounds/fx/bee_moving_flying.mp3",              "sounds/fx/dragonfly_attack.mp3",
    "sounds/fx/dragonfly_escape.mp3",               "sounds/fx/dragonfly_flying.mp3",
    "sounds/fx/dringblood.mp3",                     "sounds/fx/fly01.mp3",
    "sounds/fx/fly01_escaping.mp3",                 "sounds/fx/fly02_flying.mp3",
    "sounds/fx/froggreak.mp3",                      "sounds/fx/gold_fly_flying.mp3",
    "sounds/fx/goldfly_escape.mp3",                 "sounds/fx/mount_smacking_frog_slplash.mp3",
    "sounds/fx/shitsfx.mp3",                        "sounds/interface/arcadehit.mp3",
    "sounds/interface/catchbonus.mp3",              "sounds/interface/combofx.mp3",
    "sounds/interface/countdownalert.mp3",          "sounds/interface/levelcomplete.mp3",
    "sounds/interface/levelfail.mp3",               "sounds/interface/lostlife.mp3",
    "sounds/interface/potionprotect.mp3",           "sounds/interface/tab01.mp3",
    "sounds/music/gameMusic.mp3",
};

std::string onDisk(const std::string& path) { return std::string(QB_BUILD_DIR) + "/assets/" + path; }

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The decoded files, read once for the whole suite.
const std::map<std::string, DecodedSound>& decoded() {
    static const std::map<std::string, DecodedSound> files = [] {
        std::map<std::string, DecodedSound> m;
        for (const Recipe& r : soundgen::SoundRecipes::all()) m.emplace(r.path, DecodedSound::read(onDisk(r.path)));
        return m;
    }();
    return files;
}

double largestStep(const DecodedSound& s, std::size_t frames) {
    double step = 0.0;
    for (std::size_t i = 1; i < frames; ++i)
        for (int c = 0; c < s.channels; ++c) step = std::max(step, static_cast<double>(std::fabs(s.at(i, c) - s.at(i - 1, c))));
    return step;
}

double seamStep(const DecodedSound& s, std::size_t frames) {
    double step = 0.0;
    for (int c = 0; c < s.channels; ++c) step = std::max(step, static_cast<double>(std::fabs(s.at(0, c) - s.at(frames - 1, c))));
    return step;
}

// A click is a kink: the second difference at the seam of the first `frames` frames,
// played as a loop, over the largest second difference in the 2048 frames either side.
double seamKink(const DecodedSound& s, std::size_t frames) {
    const auto x = [&](std::int64_t k, int c) {
        const auto n = static_cast<std::int64_t>(frames);
        return static_cast<double>(s.at(static_cast<std::size_t>(((k % n) + n) % n), c));
    };
    const auto kink = [&](std::int64_t i, int c) { return std::fabs(x(i + 1, c) - 2.0 * x(i, c) + x(i - 1, c)); };
    const auto last = static_cast<std::int64_t>(frames) - 1;
    double seam = 0.0;
    double around = 0.0;
    for (int c = 0; c < s.channels; ++c) {
        seam = std::max({seam, kink(0, c), kink(last, c)});
        for (std::int64_t k = 4; k < 2048; ++k) around = std::max({around, kink(k, c), kink(last - k, c)});
    }
    return seam / around;
}

// Mean squared difference between the decoded head and the synthesised head, with the
// decoded samples read `lag` frames late.
double headMismatch(const DecodedSound& s, const soundgen::Signal& signal, int lag) {
    const std::size_t span = std::min<std::size_t>(16384, signal.frames()) - 16;
    double sum = 0.0;
    for (std::size_t i = 8; i < span; ++i)
        for (int c = 0; c < s.channels; ++c) {
            const double d = s.at(i + lag, c) - signal.sample(i, c);
            sum += d * d;
        }
    return sum;
}

}  // namespace

TEST(SoundFiles, TheTableMakesExactlyTheGamesSounds) {
    std::set<std::string> made;
    for (const Recipe& r : soundgen::SoundRecipes::all()) EXPECT_TRUE(made.insert(r.path).second) << "twice: " << r.path;
    EXPECT_EQ(made, kGamePaths);
}

TEST(SoundFiles, EveryGamePathDecodesAt44kHzToItsRecipesLength) {
    for (const std::string& path : kGamePaths) {
        const DecodedSound s = DecodedSound::read(onDisk(path));
        ASSERT_EQ(s.error, "") << path;
        EXPECT_EQ(s.rate, 44100) << path;
        const Recipe& r = soundgen::SoundRecipes::find(path);
        EXPECT_EQ(s.channels, r.channels) << path;
        // Gapless decoding gives back exactly the synthesised frames, loops included.
        EXPECT_EQ(s.frames(), static_cast<std::size_t>(std::llround(r.seconds * 44100))) << path;
    }
}

TEST(SoundFiles, LengthsSuitWhatEachSoundIs) {
    for (const Recipe& r : soundgen::SoundRecipes::all()) {
        const bool background = startsWith(r.path, "sounds/ambiance/") || startsWith(r.path, "sounds/music/");
        if (background) {
            EXPECT_EQ(r.kind, SoundKind::Loop) << r.path;
            EXPECT_GE(r.seconds, 20.0) << r.path;
            EXPECT_LE(r.seconds, 40.0) << r.path;
        } else {
            EXPECT_LT(r.seconds, 1.5) << r.path;
        }
    }
    EXPECT_LT(soundgen::SoundRecipes::find("sounds/interface/tab01.mp3").seconds, 0.15);
    EXPECT_LT(soundgen::SoundRecipes::find("sounds/interface/countdownalert.mp3").seconds, 1.0);
}

TEST(SoundFiles, EffectsAreAudibleAndFadeAtBothEnds) {
    for (const Recipe& r : soundgen::SoundRecipes::all()) {
        if (r.kind != SoundKind::Effect) continue;
        const DecodedSound& s = decoded().at(r.path);
        ASSERT_EQ(s.error, "") << r.path;
        ASSERT_GT(s.frames(), 2u) << r.path;
        float peak = 0.0f;
        for (float v : s.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3f) << r.path;
        for (int c = 0; c < s.channels; ++c) {
            EXPECT_LT(std::fabs(s.at(0, c)), 0.005f) << r.path;
            EXPECT_LT(std::fabs(s.at(s.frames() - 1, c)), 0.005f) << r.path;
        }
    }
}

// Played end to start, a loop's seam must look like any other point of it: the step across
// the seam is no larger than the largest step inside, and it bends no more sharply than the
// sound does on either side of it.
TEST(SoundFiles, LoopsRepeatWithoutAClick) {
    for (const Recipe& r : soundgen::SoundRecipes::all()) {
        if (r.kind != SoundKind::Loop) continue;
        const DecodedSound& s = decoded().at(r.path);
        ASSERT_EQ(s.error, "") << r.path;
        const std::size_t n = s.frames();
        ASSERT_GT(n, 8192u) << r.path;
        EXPECT_LE(seamStep(s, n), 1.1 * largestStep(s, n)) << r.path;
        EXPECT_LE(seamKink(s, n), 1.5) << r.path;
    }
}

// The kink measure does see a click: the same buzz loop cut a few frames short.
TEST(SoundFiles, AShortenedLoopShowsItsClick) {
    const DecodedSound& s = decoded().at("sounds/fx/fly01.mp3");
    ASSERT_EQ(s.error, "");
    EXPECT_LE(seamKink(s, s.frames()), 1.5);
    EXPECT_GT(seamKink(s, s.frames() - 37), 1.5);
}

// The decoded sound lines up sample for sample with the synthesised one: the encoder's delay
// (and for a loop the wrapped tail) is trimmed exactly, so the best match is at no shift.
TEST(SoundFiles, DecodedSoundsLineUpWithTheirSignal) {
    for (const Recipe& r : soundgen::SoundRecipes::all()) {
        const DecodedSound& s = decoded().at(r.path);
        ASSERT_EQ(s.error, "") << r.path;
        const soundgen::Signal signal = soundgen::Renderer::render(r);
        ASSERT_EQ(s.frames(), signal.frames()) << r.path;
        const double aligned = headMismatch(s, signal, 0);
        for (int lag = -8; lag <= 8; ++lag) {
            if (lag != 0) {
                EXPECT_LT(aligned, headMismatch(s, signal, lag)) << r.path << " lag " << lag;
            }
        }
    }
}
