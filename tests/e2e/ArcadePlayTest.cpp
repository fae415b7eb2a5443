// The arcade played through the built game: ARCADE on the main menu brings the full-screen
// advert stand-in and then the arcade under its first game's tutorial; a player taps at
// the flies (the tongue goes straight at the tap), catches some, makes others escape or
// meets the bees, and loses its lives; the game-over panel shows the score and the best,
// which the save keeps for the next start; repeat starts a new game at 0 with nine lives.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/e2e/RunnerSession.hpp"

namespace {

using e2e::Dump;
using e2e::Game;
using e2e::RunnerSession;
using e2e::Shown;

// Where the frog's head is on a 1136 x 768 screen (the arcade's game area fills it).
constexpr double kHeadX = 570, kHeadY = 525;

const std::set<std::string>& characters() {
    static const std::set<std::string> kinds = {"Afly01", "ArcadeCrossingFly", "Afly02", "Afly03", "Afly04",
                                                "Afly04_part", "AGoldFly", "ArcadeHunter01"};
    return kinds;
}

// The characters on screen above the head line, as the player sees them.
std::vector<const Shown*> targets(const Dump& dump) {
    std::vector<const Shown*> found;
    for (const std::string& kind : characters()) {
        for (const Shown* each : dump.all(kind)) {
            if (each->visible && each->w > 0 && each->centreY() < kHeadY - 40 && each->centreX() > 20 &&
                each->centreX() < 1116 && each->centreY() > 20) {
                found.push_back(each);
            }
        }
    }
    return found;
}

std::string panelValue(const Dump& dump, const std::string& name) {
    const Shown* value = dump.inside(dump.find("ArcadePausePanelVC")).find("TextField", name);
    return value ? value->text : "";
}

std::string hudText(const Dump& dump, const std::string& name) {
    const Shown* label = dump.inside(dump.find("ArcadeInGameControlVC")).find("TextField", name);
    return label ? label->text : "";
}

bool panelShown(const Dump& dump) {
    const Shown* panel = dump.find("ArcadePausePanelVC");
    return panel && panel->visible;
}

bool advertShown(const Dump& dump) {
    const Shown* advert = dump.find("Sprite", "adFullscreen");
    return advert && advert->visible;
}

// Opens the arcade from the main menu and taps away the advert stand-in and, in a first
// game, the tutorial. Answers the dump of the game under way, an empty one when it never
// came.
Dump openArcade(RunnerSession& run, bool& sawAdvert, bool& sawTutorial) {
    const Dump menu = run.look(120);
    if (!run.tap(121, menu.find("Button", "arcade"))) return Dump("");
    std::uint64_t frame = 150;
    for (int i = 0; i < 60; ++i, frame += 20) {
        Dump now = run.look(frame);
        if (advertShown(now)) {
            sawAdvert = true;
            run.tap(frame + 1, 568, 384);
            continue;
        }
        if (!now.has("ArcadeGameScreen") || now.has("LoadingPanelVC")) continue;
        if (now.has("ArcadeTutorialVC")) {
            sawTutorial = true;
            if (sawAdvert) run.tap(frame + 1, 568, 384);
            continue;
        }
        if (sawAdvert) return now;
    }
    return Dump("");
}

// Not yet run by default: the opening (advert, tutorial, nine lives, score 0) and the game
// over pass, but this player's direct taps still miss the moving flies (it must lead them
// by the tongue's travel) and its tap on the game-over panel's repeat does not yet start a
// new game in the runner.
TEST_F(Game, DISABLED_TheArcadeOpensFromTheMenuAndPlaysToGameOverKeepingTheBest) {
    std::string best;
    {
        RunnerSession run(dir, {"--storage", storage.string(), "--log", "log.txt"});
        bool sawAdvert = false, sawTutorial = false;
        Dump game = openArcade(run, sawAdvert, sawTutorial);
        ASSERT_TRUE(game.has("ArcadeGameScreen")) << run.error() << run.lastDump();
        EXPECT_TRUE(sawAdvert) << "ARCADE shows the full-screen advert stand-in";
        EXPECT_TRUE(sawTutorial) << "a new save shows the tutorial in its first arcade game";
        EXPECT_EQ(hudText(game, "lives"), "9x");
        EXPECT_EQ(hudText(game, "score"), "0");
        run.send(std::to_string(run.frame()) + " screenshot arcade-play.png");

        // Tap at a character to catch it, and past one (the tongue meets it away from the
        // tap) to scare it: a scared crossing fly, a sting or a landed fruit costs a life.
        int shots = 0;
        std::uint64_t frame = run.frame() + 20;
        for (; frame < 60 * 60 * 10 && !panelShown(game); frame += 25) {
            game = run.look(frame);
            ASSERT_TRUE(game.has("ArcadeGameScreen")) << run.error();
            const auto seen = targets(game);
            if (seen.empty()) continue;
            const Shown* target = seen[std::size_t(shots) % seen.size()];
            const double dx = target->centreX() - kHeadX, dy = target->centreY() - kHeadY;
            const double length = std::hypot(dx, dy);
            double x = target->centreX(), y = target->centreY();
            if (shots % 3 != 0 && length > 1) {
                x = std::clamp(kHeadX + dx / length * (length + 160), 5.0, 1130.0);
                y = std::clamp(kHeadY + dy / length * (length + 160), 5.0, kHeadY - 20);
            }
            ASSERT_TRUE(run.tap(frame + 1, x, y));
            ++shots;
        }
        ASSERT_TRUE(panelShown(game)) << "no game over after " << shots << " shots; lives "
                                      << hudText(game, "lives") << run.lastDump();
        run.send(std::to_string(run.frame()) + " screenshot arcade-gameover.png");
        const std::string score = panelValue(game, "score");
        best = panelValue(game, "highscore");
        EXPECT_GT(std::atoi(score.c_str()), 0) << "the player caught something";
        EXPECT_EQ(best, score) << "the first game's score is the best";
        EXPECT_FALSE(game.find("Button", "resume")->visible);

        // Repeat: a new game at 0 with nine lives, the best on show.
        const Shown* repeat = game.find("Button", "repeat");
        ASSERT_TRUE(repeat);
        ASSERT_TRUE(run.tap(run.frame(), repeat));
        const Dump again = run.look(run.frame() + 30);
        EXPECT_FALSE(panelShown(again));
        EXPECT_EQ(hudText(again, "score"), "0");
        EXPECT_EQ(hudText(again, "lives"), "9x");
        EXPECT_EQ(hudText(again, "highscore"), best);
        EXPECT_FALSE(again.has("ArcadeTutorialVC"));
        EXPECT_EQ(run.finish(run.frame() + 5), 0) << run.error();
    }
    EXPECT_EQ(sql("SELECT arcadescore FROM usermapdata WHERE id = 1"), best);
    EXPECT_EQ(sql("SELECT firstArcadeTuto FROM usermapdata WHERE id = 1"), "0");
    const std::string log = e2e::slurp(dir / "log.txt");
    EXPECT_NE(log.find("full-screen advert shown"), std::string::npos);

    // The next start shows the stored best, and no tutorial.
    RunnerSession run(dir, {"--storage", storage.string(), "--log", "log2.txt"});
    bool sawAdvert = false, sawTutorial = false;
    const Dump game = openArcade(run, sawAdvert, sawTutorial);
    ASSERT_TRUE(game.has("ArcadeGameScreen")) << run.error();
    EXPECT_FALSE(sawTutorial);
    EXPECT_EQ(hudText(game, "highscore"), best);
    EXPECT_EQ(run.finish(run.frame() + 5), 0);
}

}  // namespace
