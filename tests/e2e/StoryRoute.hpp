// The player's way through the story on a runner session, every tap on what the frame
// before showed and on screen: the main menu's STORY button, the map (swiped to the
// chapter's island), a part button, the part itself (its tutorial, a full-screen advert
// and the pause it leaves are tapped away; the test player plays the rest), and the
// completed or failed panel's buttons.
//
//     StoryRoute route(*run, {1136, 768});
//     route.toMap();
//     ASSERT_TRUE(route.openPart(3, 0)) << route.why << route.detail;   // D1
//     const PartOutcome out = route.playUntilCompleted(3);   // or playPart(): one play
//     EXPECT_TRUE(out.completed) << out.score << " of " << out.goal;
//     route.tapPanel("next");                           // or "repeat", "quit"
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryMap.hpp"
#include "tests/e2e/StoryPlayer.hpp"

namespace e2e {

// How one play of a part ended.
struct PartOutcome {
    bool completed = false;  // the completed panel, with its next button
    bool failed = false;     // the failed panel
    bool storyEnd = false;   // the last part's completion brought the story end (no panel)
    int score = 0, goal = 0;
    std::uint64_t frames = 0;  // from the part's first frame to its panel
    int shots = 0;
    int plays = 1;  // with the ones "repeat" started, for playUntilCompleted
    // What the test player read of the part's aim from its shots (the tongue's usual ease
    // duration, power-ups aside).
    int tongueDuration = 0;
    double aimMargin = 0;
    Dump end{""};  // the panel's frame
};

class StoryRoute {
public:
    StoryRoute(RunnerSession& run, ScreenSize screen = {}) : run_(run), screen_(screen) {}

    // Why the last step failed, in a line; the run's standard error and the last dump
    // looked at are in `detail`.
    std::string why, detail;

    // Looks every 10 frames until `ready` holds, for up to `frames` frames; that dump, or
    // the last one looked at.
    Dump waitFor(const std::function<bool(const Dump&)>& ready, int frames) {
        Dump d("");
        for (int waited = 0; waited < frames; waited += 10) {
            d = run_.look(run_.frame() + 9);
            if (ready(d)) return d;
        }
        return d;
    }

    // From the main menu (waited for) over its STORY button to the map; the map's dump, or
    // an empty one (and why) when it did not come.
    Dump toMap() {
        const Dump menu = waitFor([](const Dump& d) { return settled(d) && d.find("Button", "story"); }, 900);
        const Shown* story = menu.find("Button", "story");
        if (!story) return failed("no main menu with its STORY button");
        run_.tap(run_.frame(), story);
        const Dump map = waitFor([](const Dump& d) { return settled(d) && d.has("MapScreen"); }, 900);
        if (!map.has("MapScreen")) return failed("STORY did not open the map");
        return map;
    }

    // Swipes the map, as a player does, until chapter `chapter`'s island is the one shown.
    Dump toIsland(Dump map, int chapter) {
        for (int swipes = 0; swipes < 2 * storymap::kChapters; ++swipes) {
            const int shown = storymap::shownIsland(map, screen_.width);
            if (shown == chapter) return map;
            const Shown* land = storymap::island(map, shown);
            if (shown < 0 || !land) return failed("no island shown on the map");
            // From a spot of the island's picture clear of its buttons and its lock (a drag
            // begun on a button slides back), over a good part of its width.
            const double left = std::max(land->x, 0.0), right = std::min(land->x + land->w, double(screen_.width));
            const double reach = (right - left) * 0.6;
            const bool toNext = shown < chapter;
            const auto start = clearSpot(map, *land, toNext ? right - reach * 0.1 : left + reach * 0.1, toNext ? -1 : 1);
            if (!start) return failed("no clear spot on island " + std::to_string(shown) + " to swipe from");
            run_.drag(run_.frame(), start->x, start->y, toNext ? start->x - reach : start->x + reach, start->y, 10);
            map = run_.look(run_.frame() + 60);
        }
        return failed("the map did not bring island " + std::to_string(chapter));
    }

    // The map, on the chapter's island, taps the part's button: true once the part plays.
    // False (and why) when the button is missing or locked, or the part never came (a
    // part the game cannot build writes an error line and keeps the map).
    bool openPart(int chapter, int part) {
        why.clear();
        Dump map = run_.look(run_.frame());
        if (!map.has("MapScreen")) map = toMap();
        map = toIsland(map, chapter);
        const auto buttons = storymap::partButtons(map, chapter);
        const std::string name = storymap::partName(chapter, part);
        if (int(buttons.size()) <= part) {
            failed("island " + std::string(1, char('A' + chapter)) + " shows no button for " + name);
            return false;
        }
        const Shown& button = buttons[std::size_t(part)];
        if (storymap::numberOf(map, button).empty()) {
            failed("the button of " + name + " is locked");
            return false;
        }
        if (!button.onScreen(screen_.width, screen_.height)) {
            failed("the button of " + name + " is off screen");
            return false;
        }
        run_.tap(run_.frame(), &button);
        const Dump opened = waitFor([](const Dump& d) { return d.has("ClassicGameScreen") && !d.has("LoadingPanelVC"); },
                                    600);
        if (!opened.has("ClassicGameScreen")) {
            failed(name + " did not open from its button" +
                   std::string(opened.has("MapScreen") ? " (the map stayed)" : ""));
            return false;
        }
        return true;
    }

    // Plays the part on screen until its completed or failed panel shows its buttons:
    // the tutorial and a full-screen advert are tapped away, the pause the advert leaves
    // is resumed, and the test player plays the rest.
    PartOutcome playPart() {
        why.clear();
        PartOutcome out;
        const std::uint64_t start = run_.frame();
        StoryPlayer player(run_, screen_);
        const std::uint64_t limit = start + 60 * 60 * 4;  // no part lasts four minutes
        int score = 0, goal = 0;
        // Only the HUD shown counts: the last part's won play screen stays, hidden, while
        // the story end loads, and its captions read nothing then.
        const auto readHud = [&](const Dump& d) {
            if (!d.shown(d.find("InGameControlVC"))) return;
            score = PartScene::hudField(d, 3);
            goal = PartScene::hudField(d, 4);
        };
        while (run_.frame() < limit) {
            const Dump d = run_.look(run_.frame());
            if (!d.has("ApplicationRoot")) {
                failed("the run stopped: " + run_.error());
                break;
            }
            readHud(d);
            // The last part's completion leaves for the story end (or, played again, the
            // map) without a panel.
            if (!d.has("ClassicGameScreen") && (d.has("EndGameStoryScreen") || d.has("MapScreen"))) {
                out.completed = score >= goal;
                out.storyEnd = d.has("EndGameStoryScreen");
                out.score = score;
                out.goal = goal;
                return ended(out, player, start, d);
            }
            if (d.shown(d.find("Sprite", "adFullscreen"))) {
                run_.tap(run_.frame(), screen_.width / 2.0, screen_.height / 2.0);
                run_.sync(run_.frame() + 10);
                continue;
            }
            if (d.shown(d.find("ClassicTutorialVC"))) {
                run_.tap(run_.frame(), screen_.width / 2.0, screen_.height / 2.0);
                run_.sync(run_.frame() + 10);
                continue;
            }
            const std::string mode = panelMode(d);
            if (mode == "pause") {
                if (!tapPanel("resume")) run_.sync(run_.frame() + 10);
                continue;
            }
            if (mode == "completed" || mode == "failed") {
                const Dump end = waitFor([](const Dump& e) { return panelButtonShown(e, "quit"); }, 120);
                out.completed = mode == "completed" && panelButtonShown(end, "next");
                out.failed = mode == "failed";
                out.score = PartScene::hudField(end, 3);
                out.goal = PartScene::hudField(end, 4);
                return ended(out, player, start, end);
            }
            if (!PartScene::playing(d)) {
                run_.sync(run_.frame() + 10);
                continue;
            }
            while (player.turn()) {
            }
            score = player.score;
            readHud(player.last);
        }
        if (why.empty()) failed("the part did not end");
        return ended(out, player, start, run_.look(run_.frame()));
    }

    // Plays the part on screen until it is completed, again from the failed panel's
    // "repeat" after a failed play, `plays` plays at most; the last play's outcome, its
    // `plays` and `frames` counting them all. `failedPlay` hears of each failed play.
    PartOutcome playUntilCompleted(int plays,
                                   const std::function<void(int play, const PartOutcome&)>& failedPlay = nullptr) {
        std::uint64_t frames = 0;
        for (int play = 1;; ++play) {
            PartOutcome out = playPart();
            frames += out.frames;
            out.frames = frames;
            out.plays = play;
            if (out.completed || !out.failed) return out;
            if (failedPlay) failedPlay(play, out);
            if (play == plays || !tapPanel("repeat")) return out;
            waitFor([](const Dump& d) { return PartScene::playing(d) || panelMode(d).empty(); }, 300);
        }
    }

    // Taps a button of the shown panel ("resume", "repeat", "next", "quit"); false when it
    // does not show.
    bool tapPanel(const std::string& name) {
        const Dump d = run_.look(run_.frame());
        const Shown* b = panelButton(d, name);
        if (!d.shown(b)) {
            failed("no " + name + " button on the panel");
            return false;
        }
        return run_.tap(run_.frame(), b);
    }

    // The panel over the part: "pause", "completed", "failed", or empty when none shows.
    static std::string panelMode(const Dump& d) {
        const Shown* panel = d.find("PausePanelVC");
        if (!d.shown(panel)) return "";
        for (const auto& [picture, mode] : {std::pair{"#levelCompletedCap", "completed"}, std::pair{"#failedCap", "failed"},
                                            std::pair{"#levelCaption", "pause"}})
            for (const Shown* heading : d.all("Image"))
                if (heading > panel && heading->texture.ends_with(picture) && d.shown(heading)) return mode;
        return "";
    }
    static bool panelButtonShown(const Dump& d, const std::string& name) { return d.shown(panelButton(d, name)); }
    static const Shown* panelButton(const Dump& d, const std::string& name) {
        const Shown* panel = d.find("PausePanelVC");
        for (const Shown* b : d.all("Button"))
            if (b->name == name && panel && b > panel && b->depth > panel->depth) return b;
        return nullptr;
    }
    // No loading panel covers the screen.
    static bool settled(const Dump& d) { return d.has("ApplicationRoot") && !d.has("LoadingPanelVC"); }

private:
    PartOutcome ended(PartOutcome out, const StoryPlayer& player, std::uint64_t start, Dump end) const {
        out.frames = run_.frame() - start;
        out.shots = player.shots;
        out.tongueDuration = player.usualTongueDuration();
        out.aimMargin = player.aimMargin();
        out.end = std::move(end);
        return out;
    }

    // A spot of the island's picture, on screen, on no part button or lock, from `x` on in
    // the direction `step` (-1: leftward), in its upper half.
    std::optional<Spot> clearSpot(const Dump& map, const Shown& land, double x, int step) const {
        const Dump on = map.inside(storymap::island(map, storymap::shownIsland(map, screen_.width)));
        std::vector<const Shown*> blocked = on.all("PartButtonTM");
        if (const Shown* lock = on.textured("kilit.atfsoli")) blocked.push_back(lock);
        for (double dx = 0; dx < land.w * 0.5; dx += land.w * 0.04)
            for (double share : {0.3, 0.2, 0.4, 0.12, 0.5}) {
                const Spot p{x + step * dx, land.y + land.h * share};
                if (p.x < 2 || p.x > screen_.width - 2 || p.y < 2 || p.y > screen_.height - 2) continue;
                bool clear = true;
                for (const Shown* b : blocked)
                    if (p.x >= b->x - 4 && p.x <= b->x + b->w + 4 && p.y >= b->y - 4 && p.y <= b->y + b->h + 4) clear = false;
                if (clear) return p;
            }
        return std::nullopt;
    }

    Dump failed(std::string reason) {
        why = std::move(reason);
        detail = run_.error() + "\n" + run_.lastDump();
        return Dump("");
    }

    RunnerSession& run_;
    ScreenSize screen_;
};

}  // namespace e2e
