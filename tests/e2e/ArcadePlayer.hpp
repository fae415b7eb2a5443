// A player of the arcade for the end-to-end tests: it reads the display tree of three
// frames in a row to see where each character is going, and taps where the one it picks
// will be when the tongue's tip gets there. The tip goes straight at the tap point, so the
// aim is the tap itself; what the player works out is the lead, since the tip takes its
// time on the way and the flies keep flying. It can also tap past a fly on purpose, so
// that the tip meets it away from the tap and scares it (which costs a life).
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/Course.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryPlayer.hpp"

namespace e2e {

// A character of the arcade as the player sees it in one frame, in game units.
struct ArcadeSeen {
    std::string cls;
    bool visible = false;
    Spot centre;
};

class ArcadePlayer {
public:
    // Where the tongue leaves from, and the tap line above which a tap shoots.
    static constexpr Spot kHead{570, 525};
    // The tongue's ease duration, in passes, at its normal speed.
    static constexpr int kTongueDuration = 60;
    // Every arcade character, the bee last: the player never aims at a bee.
    static const std::vector<std::string>& kinds() {
        static const std::vector<std::string> all = {"Afly01", "AGoldFly",    "Afly02",    "Afly03",
                                                     "Afly04", "Afly04_part", "Afly03Shit", "ArcadeHunter01"};
        return all;
    }

    explicit ArcadePlayer(RunnerSession& run, ScreenSize screen = {}) : run_(run), screen_(screen) {}

    enum class Shot { Catch, Scare };

    // Looks at the next three frames and taps once, or lets a few frames go by when there
    // is nothing to shoot at. False when the game is no longer being played (a panel, or
    // the run ended); `last` holds that frame's dump.
    bool turn(Shot intent) {
        const std::uint64_t f = run_.frame();
        const Dump a = run_.look(f), b = run_.look(f + 1);
        last = run_.look(f + 2);
        if (!playing(last)) return false;
        const auto view = viewOf(last, screen_);
        if (!view) return false;
        const auto sa = seen(a, *view), sb = seen(b, *view), sc = seen(last, *view);
        if (!sameCast(sa, sb) || !sameCast(sb, sc)) return run_.sync(f + 3);

        double vx, vy, vw, vh;
        view->visible(vx, vy, vw, vh);
        // Tapped on the next frame, the finger is lifted (and the shot leaves) on the one
        // after: the k-th pass of the tongue meets each character k moves on.
        const std::uint64_t down = f + 3;
        std::optional<std::pair<Spot, double>> best;  // the tap, and how hard the meeting is
        for (std::size_t i = 0; i < sc.size(); ++i) {
            if (sc[i].cls == "ArcadeHunter01" || !sc[i].visible || !sa[i].visible || !sb[i].visible) continue;
            const Course course = Course::of(sa[i].centre, sb[i].centre, sc[i].centre);
            // Where it is when the tip comes within reach of it: aimed at it for a catch, or
            // aimed kPast further on along the same line, so the tip runs through it.
            Spot meet = course.now, tap = course.now;
            for (int k = 0; k < 5; ++k) {
                const double length = std::hypot(meet.x - kHead.x, meet.y - kHead.y);
                const double n = intent == Shot::Catch ? passesToReach(length, kNear, kTongueDuration)
                                                       : passesToReach(length + kPast, kPast, kTongueDuration);
                meet = course.at(n);
                tap = intent == Shot::Catch ? meet : beyond(meet, kPast);
            }
            if (!inPlay(meet, vx, vy, vw) || !inPlay(tap, vx, vy, vw)) continue;
            if (!view->onScreen(view->toScreen(tap))) continue;
            // Another character near the tongue's way would be met first.
            bool blocked = false;
            for (std::size_t j = 0; j < sc.size(); ++j)
                if (j != i && sc[j].visible && nearWay(sc[j].centre, tap, intent == Shot::Catch ? 0.85 : 1.0, 80))
                    blocked = true;
            if (blocked) continue;
            if (!best || course.risk() < best->second) best = std::pair{tap, course.risk()};
        }
        if (!best) return run_.sync(f + 6);
        const Spot onScreen = view->toScreen(best->first);
        run_.tap(down, onScreen.x, onScreen.y);
        ++shots;
        // Out and home again before the next tap counts.
        const int out = passesToReach(std::hypot(best->first.x - kHead.x, best->first.y - kHead.y), 1, kTongueDuration);
        return run_.sync(down + 1 + std::uint64_t(2 * out + 4));
    }

    // The arcade is running: its screen shows, and neither the panel nor the tutorial.
    static bool playing(const Dump& dump) {
        const Shown* panel = dump.find("ArcadePausePanelVC");
        return dump.has("ArcadeGameScreen") && !(panel && panel->visible) && !dump.has("ArcadeTutorialVC");
    }

    // The pond on screen: the game area's picture, wherever the screen fit put it.
    static std::optional<PartView> viewOf(const Dump& dump, ScreenSize screen) {
        return PartView::of(dump.inside(dump.find("ArcadeLevel1")), screen);
    }

    int shots = 0;
    Dump last{""};

private:
    // The tip is that near the fly's centre when it reaches it; a shot meant to scare is
    // aimed this far past the fly.
    static constexpr double kNear = 20;
    static constexpr double kPast = 160;

    static std::vector<ArcadeSeen> seen(const Dump& dump, const PartView& view) {
        std::vector<ArcadeSeen> found;
        for (const std::string& cls : kinds())
            for (const Shown* s : dump.all(cls))
                found.push_back({cls, s->visible && s->w > 0, view.toGame(s->x + s->w / 2, s->y + s->h / 2)});
        return found;
    }
    static bool sameCast(const std::vector<ArcadeSeen>& x, const std::vector<ArcadeSeen>& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].cls != y[i].cls) return false;
        return true;
    }
    // Above the tap line, and clear of the edges.
    static bool inPlay(Spot p, double vx, double vy, double vw) {
        return p.x > vx + 20 && p.x < vx + vw - 20 && p.y > vy + 20 && p.y < kHead.y - 40;
    }
    static Spot beyond(Spot p, double by) {
        const double dx = p.x - kHead.x, dy = p.y - kHead.y, length = std::hypot(dx, dy);
        if (length < 1) return p;
        return {p.x + dx / length * by, p.y + dy / length * by};
    }
    // Near the way from the head to `end`, up to the share `upTo` of it.
    static bool nearWay(Spot p, Spot end, double upTo, double within) {
        const double dx = end.x - kHead.x, dy = end.y - kHead.y, len2 = dx * dx + dy * dy;
        if (len2 <= 0) return false;
        const double u = ((p.x - kHead.x) * dx + (p.y - kHead.y) * dy) / len2;
        if (u < 0 || u > upTo) return false;
        return std::hypot(kHead.x + u * dx - p.x, kHead.y + u * dy - p.y) < within;
    }

    RunnerSession& run_;
    ScreenSize screen_;
};

// The main menu and what follows ARCADE, as a player meets them.
inline bool advertShown(const Dump& dump) {
    const Shown* advert = dump.find("Sprite", "adFullscreen");
    return advert && advert->visible;
}

// The main menu's dragonfly flies over the buttons and takes the taps that land on it, so
// the player taps ARCADE when it is clear of the button's middle.
inline bool clear(const Dump& menu, const Shown& button) {
    for (const Shown* fly : menu.all("AnimatedDragonFly"))
        if (fly->visible && fly->x <= button.centreX() && button.centreX() <= fly->x + fly->w &&
            fly->y <= button.centreY() && button.centreY() <= fly->y + fly->h)
            return false;
    return true;
}

// Opens the arcade from the main menu and taps away the advert stand-in and, in a first
// game, the tutorial (once the advert has gone, since the advert comes over it). Answers
// the dump of the game under way, an empty one when it never came.
inline Dump openArcade(RunnerSession& run, bool& sawAdvert, bool& sawTutorial, bool& sawLoader,
                       ScreenSize screen = {}) {
    const std::uint64_t first = std::max<std::uint64_t>(120, run.frame());
    std::uint64_t frame = first;
    for (;; frame += 10) {
        const Dump menu = run.look(frame);
        const Shown* arcade = menu.find("Button", "arcade");
        if (!arcade || frame > first + 480) return Dump("");
        if (clear(menu, *arcade)) {
            run.tap(frame + 1, arcade);
            break;
        }
    }
    for (int i = 0; i < 120; ++i) {
        frame = run.frame() + (i == 0 ? 1 : 4);  // the loading panel is up from the tap's frame
        Dump now = run.look(frame);
        if (advertShown(now)) {
            sawAdvert = true;
            run.tap(frame + 1, screen.width / 2.0, screen.height / 2.0);
            continue;
        }
        if (now.has("LoadingPanelVC")) sawLoader = true;
        if (!now.has("ArcadeGameScreen") || now.has("LoadingPanelVC")) continue;
        if (now.has("ArcadeTutorialVC")) {
            sawTutorial = true;
            if (sawAdvert) run.tap(frame + 1, screen.width / 2.0, screen.height / 2.0);
            continue;
        }
        if (sawAdvert) return now;
    }
    return Dump("");
}

}  // namespace e2e
