// A part opened from the map, played through the built game: its pictures are read and
// decoded on worker threads, yet every run of one script gives the same frames.
#include "tests/e2e/Game.hpp"

namespace {

using e2e::Dump;
using e2e::Game;
namespace fs = std::filesystem;

constexpr int kTap = 240;     // the tap on the part's button: down here, up on the next frame
constexpr int kLast = 300;    // a frame of the part under way

// Two runs of one script, each on a fresh save, give the same screenshots byte for byte,
// with the part's group loading in between: the loading panel is up on the frame of the
// tap's release, and the part is on screen within four frames of it.
TEST_F(Game, APartOpenedFromTheMapGivesTheSamePicturesInEveryRun) {
    ASSERT_TRUE(tapOn(120, look(120).find("Button", "story")));
    ASSERT_TRUE(tapOn(kTap, look(kTap).find("PartButtonTM")));  // the first part of chapter A
    std::string script = input;
    std::vector<int> shots;
    for (int frame = kTap + 1; frame <= kTap + 5; ++frame) shots.push_back(frame);
    shots.push_back(kLast);
    for (int frame : shots) {
        const std::string n = std::to_string(frame);
        script += n + " dump dump" + n + ".txt\n" + n + " screenshot shot" + n + ".png\n";
    }
    script += std::to_string(kLast + 1) + " quit\n";

    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(storage);
        fs::create_directories(storage);
        ASSERT_EQ(play(script).status, 0) << last.log;
        std::vector<std::string> pictures;
        for (int frame : shots) {
            pictures.push_back(e2e::slurp(dir / ("shot" + std::to_string(frame) + ".png")));
            ASSERT_FALSE(pictures.back().empty()) << "frame " << frame;
        }
        runs.push_back(pictures);
    }
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_TRUE(runs[0][i] == runs[1][i]) << "frame " << shots[i];

    const auto dumpAt = [&](int frame) { return Dump(e2e::slurp(dir / ("dump" + std::to_string(frame) + ".txt"))); };
    EXPECT_TRUE(dumpAt(kTap + 1).has("LoadingPanelVC")) << "the part loads behind the loading panel";
    int shown = 0;
    for (int frame = kTap + 1; frame <= kTap + 5 && !shown; ++frame) {
        const Dump at = dumpAt(frame);
        if (at.has("LevelAPartA") && !at.has("LoadingPanelVC")) shown = frame;
    }
    ASSERT_NE(shown, 0) << "the part is not on screen within four frames of the tap";
    EXPECT_LE(shown - (kTap + 1), 4);
    EXPECT_TRUE(dumpAt(kLast).has("LevelAPartA"));
}

}  // namespace
