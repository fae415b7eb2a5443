// Chapter A played through the built game from the main menu: the test player aims at
// flies from the display-tree dump of the frame it is at; the map and the save show what
// the play left behind.
#include <cstdlib>
#include <random>

#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/Game.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryPlayer.hpp"

namespace {

using e2e::Dump;
using e2e::errorLines;
using e2e::Game;
using e2e::RunnerSession;
using e2e::Shown;
using e2e::StoryPlayer;

const std::string kPond = "gmbgf10/backs/level1bg.jpg";

const Shown* islandA(const Dump& map) {
    for (const Shown* candidate : map.all("MapLevelIslandTM"))
        if (map.inside(candidate).textured("lnd_levelA.atfsoli")) return candidate;
    return nullptr;
}

// The part buttons of chapter A's island, in part order.
std::vector<Shown> partButtonsOfA(const Dump& map) {
    std::vector<Shown> buttons;
    const Dump onA = map.inside(islandA(map));
    for (const Shown* b : onA.all("PartButtonTM")) buttons.push_back(*b);
    return buttons;
}

// The caption of a part button: its number (hidden while locked) and its best score.
std::string numberOf(const Dump& map, const Shown& button) {
    const Dump onA = map.inside(islandA(map));
    for (const Shown* b : onA.all("PartButtonTM"))
        if (b->x == button.x && b->y == button.y) {
            const auto children = onA.children(b);
            return children.size() > 3 && children[3].visible ? children[3].text : "";
        }
    return "";
}
std::string bestOf(const Dump& map, const Shown& button) {
    const Dump onA = map.inside(islandA(map));
    for (const Shown* b : onA.all("PartButtonTM"))
        if (b->x == button.x && b->y == button.y) {
            const auto children = onA.children(b);
            return children.size() > 4 ? children[4].text : "";
        }
    return "";
}

class StoryPlay : public Game {
protected:
    std::unique_ptr<RunnerSession> run;

    void startRun() { run = std::make_unique<RunnerSession>(dir, std::vector<std::string>{"--storage", storage.string(), "--log", "log.txt"}); }

    // Main menu, STORY, the map: its dump.
    Dump toMap() {
        const Dump menu = run->look(120);
        EXPECT_TRUE(menu.has("MainMenuScreen")) << run->error();
        run->tap(121, menu.find("Button", "story"));
        const Dump map = run->look(240);
        EXPECT_TRUE(map.has("MapScreen")) << run->error() << run->lastDump();
        return map;
    }
    // Taps a part button and waits for the part's first frames.
    Dump openPart(const Dump& map, int part) {
        const auto buttons = partButtonsOfA(map);
        if (int(buttons.size()) <= part) {
            ADD_FAILURE() << "no button for part " << part << "\n" << run->lastDump();
            return Dump("");
        }
        run->tap(run->frame(), &buttons[std::size_t(part)]);
        return waitFor([](const Dump& d) { return d.has("ClassicGameScreen"); }, 300);
    }
    template <class Ready>
    Dump waitFor(Ready ready, int frames) {
        for (int waited = 0; waited < frames; waited += 10) {
            Dump d = run->look(run->frame() + 9);
            if (ready(d)) return d;
        }
        return run->look(run->frame());
    }
    static const Shown* shownPanel(const Dump& d) {
        const Shown* panel = d.find("PausePanelVC");
        return panel && panel->visible ? panel : nullptr;
    }
    static bool buttonShown(const Dump& d, const std::string& name) {
        const Shown* b = d.inside(d.find("PausePanelVC")).find("Button", name);
        return b && b->visible;
    }
    static bool tutorialUp(const Dump& d) {
        const Shown* t = d.find("ClassicTutorialVC");
        return t && t->visible;
    }
    // The running score on the HUD, whose captions are the pause button's, the countdown,
    // the best score, the score and the goal.
    static int scoreOf(const Dump& d) {
        const Dump hud = d.inside(d.find("InGameControlVC"));
        const auto fields = hud.all("TextField");
        return fields.size() > 3 ? std::atoi(fields[3]->text.c_str()) : -1;
    }
    std::string logText() { return e2e::slurp(dir / "log.txt"); }
};

TEST_F(StoryPlay, AFirstRunCompletesA1AndAfterARestartFindsA2OpenAndA1sBestOnTheMap) {
    startRun();
    Dump part = openPart(toMap(), 0);
    ASSERT_TRUE(part.has("ClassicGameScreen")) << run->error() << run->lastDump();
    ASSERT_TRUE(tutorialUp(part)) << "the first play shows the tutorial\n" << run->lastDump();
    run->tap(run->frame(), 568, 384);
    part = waitFor([](const Dump& d) { return !tutorialUp(d); }, 60);
    ASSERT_FALSE(tutorialUp(part));

    StoryPlayer player(*run, 15, kPond);
    while (player.turn()) {
    }
    ASSERT_TRUE(shownPanel(player.last)) << run->error() << run->lastDump();
    // The completed heading grows in first; the buttons come when it has.
    const Dump end = waitFor([](const Dump& d) { return buttonShown(d, "quit"); }, 120);
    const Dump panel = end.inside(end.find("PausePanelVC"));
    ASSERT_TRUE(panel.find("Button", "next") && panel.find("Button", "next")->visible)
        << "the completed panel, after " << player.shots << " shots\n" << run->lastDump();
    const int score = scoreOf(end);
    EXPECT_GE(score, 500);
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});

    startRun();
    const Dump map = toMap();
    const auto buttons = partButtonsOfA(map);
    ASSERT_EQ(buttons.size(), 7u) << run->lastDump();
    EXPECT_EQ(numberOf(map, buttons[1]), "2") << "A2 is open";
    EXPECT_EQ(numberOf(map, buttons[2]), "") << "A3 is still locked";
    EXPECT_EQ(bestOf(map, buttons[0]), std::to_string(score));
    EXPECT_EQ(run->finish(run->frame() + 2), 0);
}

// Without aiming the minute runs out under the goal; "repeat" plays it again from 0, and
// the tutorial, shown on the first play, is not shown again, nor after a restart.
TEST_F(StoryPlay, ARunThatDoesNotAimFailsA1AndRepeatStartsAgainAtZero) {
    startRun();
    Dump part = openPart(toMap(), 0);
    ASSERT_TRUE(tutorialUp(part)) << run->lastDump();
    run->tap(run->frame(), 568, 384);
    const Dump failed = waitFor([](const Dump& d) { return buttonShown(d, "quit"); }, 62 * 60);
    ASSERT_TRUE(shownPanel(failed)) << run->lastDump();
    const Dump panel = failed.inside(failed.find("PausePanelVC"));
    const Shown* next = panel.find("Button", "next");
    EXPECT_FALSE(next && next->visible) << "no next part from a failed one";
    ASSERT_TRUE(run->tap(run->frame(), panel.find("Button", "repeat")));

    const Dump again = waitFor([](const Dump& d) { return d.has("ClassicGameScreen") && !shownPanel(d); }, 120);
    ASSERT_TRUE(again.has("ClassicGameScreen")) << run->lastDump();
    EXPECT_FALSE(tutorialUp(again)) << "the tutorial shows on the first play only";
    EXPECT_EQ(scoreOf(again), 0);
    EXPECT_EQ(run->finish(run->frame() + 2), 0);

    startRun();
    const Dump afterRestart = openPart(toMap(), 0);
    ASSERT_TRUE(afterRestart.has("ClassicGameScreen")) << run->lastDump();
    EXPECT_FALSE(tutorialUp(waitFor([](const Dump&) { return false; }, 30)));
    EXPECT_EQ(run->finish(run->frame() + 2), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

}  // namespace
