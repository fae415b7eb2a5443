// Story parts played through the built game from the main menu: the map, a part opened
// from it, its tutorial, panel and HUD, read from the display-tree dump of the frame the
// run is at. A test of a part from a prepared save:
//
//     ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(3, 0), "firstTuto = 0"));  // C9 done
//     startRun({568, 384});
//     ASSERT_TRUE(route->openPart(3, 0)) << route->why << route->detail;           // D1
//     const e2e::PartOutcome out = route->playPart();
//     EXPECT_TRUE(out.completed) << out.score << " of " << out.goal;
//     route->tapPanel("next");
#pragma once
#include <cstdlib>

#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/Game.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryMap.hpp"
#include "tests/e2e/StoryPlayer.hpp"
#include "tests/e2e/StoryRoute.hpp"

namespace storyplay {

using e2e::Dump;
using e2e::errorLines;
using e2e::Game;
using e2e::RunnerSession;
using e2e::Shown;
using e2e::StoryPlayer;
using e2e::StoryRoute;

class StoryPlay : public Game {
protected:
    std::unique_ptr<RunnerSession> run;
    std::unique_ptr<StoryRoute> route;

    // A run of the game on the save, at the screen size given (a smaller screen draws
    // fewer pixels: the same game, sooner).
    void startRun(e2e::ScreenSize screen = {}) {
        route.reset();
        run = std::make_unique<RunnerSession>(
            dir, std::vector<std::string>{"--storage", storage.string(), "--log", "log.txt", "--size",
                                          std::to_string(screen.width) + "x" + std::to_string(screen.height)});
        route = std::make_unique<StoryRoute>(*run, screen);
    }

    // Main menu, STORY, the map: its dump.
    Dump toMap() {
        const Dump map = route->toMap();
        EXPECT_TRUE(map.has("MapScreen")) << route->why << route->detail;
        return map;
    }
    // Taps the button of chapter A's part `part` and waits for the part's first frames.
    Dump openPart(const Dump&, int part) {
        if (!route->openPart(0, part)) {
            ADD_FAILURE() << route->why << route->detail;
            return Dump("");
        }
        return run->look(run->frame());
    }
    template <class Ready>
    Dump waitFor(Ready ready, int frames) {
        return route->waitFor(ready, frames);
    }
    static const Shown* shownPanel(const Dump& d) {
        const Shown* panel = d.find("PausePanelVC");
        return panel && panel->visible ? panel : nullptr;
    }
    static bool buttonShown(const Dump& d, const std::string& name) { return StoryRoute::panelButtonShown(d, name); }
    static bool tutorialUp(const Dump& d) {
        const Shown* t = d.find("ClassicTutorialVC");
        return t && t->visible;
    }
    // The running score on the HUD.
    static int scoreOf(const Dump& d) { return e2e::PartScene::hudField(d, 3); }
    std::string logText() { return e2e::slurp(dir / "log.txt"); }
};

}  // namespace storyplay
