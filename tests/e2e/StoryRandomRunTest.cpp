// Every chapter A part under a long run of random input: pulls, taps anywhere, BACK, the
// game losing and getting back its focus. Whatever the input does (pausing, quitting,
// repeating), the run goes back into the part, and it writes no error line.
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/Game.hpp"
#include "tests/e2e/SavedProgress.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryMap.hpp"

namespace {

using e2e::Dump;
using e2e::Game;
using e2e::RunnerSession;
using e2e::Shown;
namespace fs = std::filesystem;

constexpr int kFrames = 20000;
constexpr int kChunk = 240;
constexpr int kW = 568, kH = 384;  // half size: the same game, a quarter of the pixels to draw

// Writes a progress tree with every part of chapter A open into the save's row.
std::string allOfChapterAOpen() {
    std::string parts;
    for (int i = 1; i <= 7; ++i)
        parts += std::string(i > 1 ? ", " : "") + e2e::progress::part("partA" + std::to_string(i), "null", 0);
    return e2e::progress::map(e2e::progress::chapter("levelA", parts));
}

// The next stretch of random pulls and taps on the scene, from `from` up to (not
// including) `to`. It keeps off the pause button's corner: a pause here would let the
// next taps land on the panel's buttons and leave the part (BACK on the main menu ends
// the game). Pauses come from the stretches' seams instead.
std::string randomInput(std::mt19937& random, int from, int to) {
    std::ostringstream out;
    std::uniform_int_distribution<int> x(0, kW - 1), y(0, kH - 1), lowY(kH / 2, kH - 1), kind(0, 99), gap(3, 40),
        steps(1, 8);
    for (int f = from + gap(random); f < to - 12; f += gap(random)) {
        if (kind(random) < 65) {
            out << f << " drag " << x(random) << " " << lowY(random) << " " << x(random) << " " << y(random) << " "
                << steps(random) << "\n";
            f += 10;
            continue;
        }
        const int tx = x(random), ty = y(random);
        if (tx > kW * 7 / 8 && ty > kH * 6 / 8) continue;
        out << f << " tap " << tx << " " << ty << "\n";
    }
    return out.str();
}

// Seconds left on the HUD's clock (its captions: the pause button's, the countdown, ...).
int secondsLeft(const Dump& d) {
    const Dump hud = d.inside(d.find("InGameControlVC"));  // held while its objects are read
    const auto fields = hud.all("TextField");
    return fields.size() > 1 ? std::atoi(fields[1]->text.c_str()) : 0;
}

// One part's run: its own folder and save, driven chunk by chunk.
struct PartRun {
    int part = 0;
    fs::path dir;
    std::unique_ptr<RunnerSession> run;
    std::mt19937 random;
    int entries = 0;  // times the part was opened from the map

    // Back into the part from wherever the random input left the game.
    void steer(const Dump& d) {
        const std::uint64_t f = run->frame();
        if (const Shown* panel = d.find("PausePanelVC"); panel && panel->visible) {
            const Dump inside = d.inside(panel);
            for (const char* name : {"resume", "repeat"})
                if (const Shown* b = inside.find("Button", name); b && b->visible) {
                    run->tap(f, b);
                    return;
                }
        }
        if (d.has("ClassicGameScreen")) return;
        if (d.has("MapScreen")) {
            const auto buttons = e2e::storymap::partButtons(d, 0);
            if (int(buttons.size()) > part && buttons[std::size_t(part)].onScreen(kW, kH)) {
                run->tap(f, &buttons[std::size_t(part)]);
                ++entries;
                return;
            }
            run->send(std::to_string(f) + " key back");  // another island shown: back to the menu, and in again
            return;
        }
        if (const Shown* story = d.find("Button", "story")) run->tap(f, story);
        if (const Shown* popup = d.find("CreditPopup"); popup && popup->visible) run->send(std::to_string(f) + " key back");
    }

    // While the part plays, and not in its last seconds (whose end would let taps land on
    // the completed or failed panel): random pulls and taps up to `to`, or now and then
    // BACK or the focus lost, which pause it until the next look resumes it.
    void play(const Dump& d, int to) {
        const Shown* panel = d.find("PausePanelVC");
        if (!d.has("ClassicGameScreen") || (panel && panel->visible) || secondsLeft(d) < 6) return;
        const std::uint64_t f = run->frame();
        const int seam = int(random() % 12);
        if (seam == 0) run->send(std::to_string(f) + " key back");
        if (seam == 1) run->send(std::to_string(f) + " deactivate\n" + std::to_string(f + 5) + " activate");
        if (seam > 1) run->send(randomInput(random, int(f) + 1, to));
    }
};

TEST_F(Game, EveryChapterAPartTakesALongRunOfRandomInputAndLogsNoFault) {
    // A save with chapter A open: made by a first short run, then given the progress.
    ASSERT_TRUE(storeProgress(allOfChapterAOpen()));

    // The seven runs go side by side, each in its own folder with its own copy of the save.
    std::vector<PartRun> runs(7);
    for (int p = 0; p < 7; ++p) {
        PartRun& r = runs[std::size_t(p)];
        r.part = p;
        r.dir = dir / ("part" + std::to_string(p + 1));
        fs::create_directories(r.dir / "storage");
        fs::copy_file(save, r.dir / "storage" / save.filename());
        r.random.seed(std::uint32_t(1000 + p));
        r.run = std::make_unique<RunnerSession>(
            r.dir, std::vector<std::string>{"--storage", (r.dir / "storage").string(), "--log", "log.txt", "--frames",
                                            std::to_string(kFrames + 100), "--size",
                                            std::to_string(kW) + "x" + std::to_string(kH)});
    }
    for (int from = 120; from < kFrames; from += kChunk) {
        for (PartRun& r : runs) {
            const Dump d = r.run->look(std::uint64_t(from));
            ASSERT_TRUE(d.has("ApplicationRoot")) << "part " << r.part + 1 << " at " << from << ": " << r.run->error();
            r.steer(d);
            r.play(d, std::min(from + kChunk, kFrames - 20));
            // The run goes on to its next look by itself while the others are looked at: a
            // run waits at a frame only until it has a line for a later one.
            if (from + kChunk < kFrames)
                r.run->send(std::to_string(from + kChunk) + " dump session-dump-" + std::to_string(from + kChunk) + ".txt");
        }
    }
    for (PartRun& r : runs) {
        SCOPED_TRACE("part A" + std::to_string(r.part + 1));
        EXPECT_EQ(r.run->finish(kFrames), 0) << r.run->error();
        EXPECT_GE(r.entries, 1) << "the part was never opened";
        const std::string log = e2e::slurp(r.dir / "log.txt");
        EXPECT_EQ(e2e::errorLines(log), std::vector<std::string>{});
        const std::string err = e2e::slurp(r.dir / "runner-err.txt");
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    }
}

}  // namespace
