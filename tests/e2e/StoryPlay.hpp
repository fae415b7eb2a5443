// Chapter A played through the built game from the main menu: the map, a part opened from
// it, its tutorial, panel and HUD, read from the display-tree dump of the frame the run is at.
#pragma once
#include <cstdlib>

#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/Game.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryPlayer.hpp"

namespace storyplay {

using e2e::Dump;
using e2e::errorLines;
using e2e::Game;
using e2e::RunnerSession;
using e2e::Shown;
using e2e::StoryPlayer;

inline const std::string kPond = "gmbgf10/backs/level1bg.jpg";

inline const Shown* islandA(const Dump& map) {
    for (const Shown* candidate : map.all("MapLevelIslandTM"))
        if (map.inside(candidate).textured("lnd_levelA.atfsoli")) return candidate;
    return nullptr;
}

// The part buttons of chapter A's island, in part order.
inline std::vector<Shown> partButtonsOfA(const Dump& map) {
    std::vector<Shown> buttons;
    const Dump onA = map.inside(islandA(map));
    for (const Shown* b : onA.all("PartButtonTM")) buttons.push_back(*b);
    return buttons;
}

// The caption of a part button: its number (hidden while locked) and its best score.
inline std::string numberOf(const Dump& map, const Shown& button) {
    const Dump onA = map.inside(islandA(map));
    for (const Shown* b : onA.all("PartButtonTM"))
        if (b->x == button.x && b->y == button.y) {
            const auto children = onA.children(b);
            return children.size() > 3 && children[3].visible ? children[3].text : "";
        }
    return "";
}
inline std::string bestOf(const Dump& map, const Shown& button) {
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
        const Dump panel = d.inside(d.find("PausePanelVC"));  // held while its objects are read
        const Shown* b = panel.find("Button", name);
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

}  // namespace storyplay
