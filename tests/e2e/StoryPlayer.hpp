// A player of story parts for the end-to-end tests: it reads the display tree of the
// frame it is at, picks a fly, works the aim rules backwards to find the pull whose
// release sends the tongue's tip onto the fly, and plays that pull.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/RunnerSession.hpp"

namespace e2e {

struct Spot {
    double x = 0, y = 0;
};

// The aim box of a part, measured from the head as the part measures it when it is built,
// and the two longest lengths in each direction. The literals stand for pi and pi / 2 as
// the part writes them, so the backwards pull matches its forward one to the last digit.
class AimBox {
public:
    static constexpr double P = 3.14159265;
    static constexpr double Q = 1.57079633;

    // visible: the part of the game area on screen (x, y, width, height); margin: the x of
    // the box's left edge.
    AimBox(Spot head, double vx, double vy, double vw, double vh, double margin)
        : head_(head),
          brA_(vw + vx - head.x),
          bbB_(vh - 15 + vy - head.y),
          blA_(head.x - margin),
          ubB_(head.y - vy),
          bBegin_(std::atan2(bbB_, brA_)),
          bEnd_(P - std::atan2(bbB_, blA_)),
          uBegin_(std::atan2(ubB_, blA_)),
          uEnd_(P - std::atan2(ubB_, brA_)) {}

    // The longest pull along the pull angle, and the longest shot opposite it.
    double longestPull(double theta) const {
        if (theta < bBegin_) return hyp(std::tan(theta) * brA_, brA_);
        if (theta <= bEnd_) return hyp(std::tan(Q - theta) * bbB_, bbB_);
        return hyp(std::tan(P - theta) * blA_, blA_);
    }
    double longestShot(double theta) const {
        if (theta < uBegin_) return hyp(std::tan(theta) * blA_, blA_);
        if (theta <= uEnd_) return hyp(std::tan(Q - theta) * ubB_, ubB_);
        return hyp(std::tan(P - theta) * brA_, brA_);
    }

    // Where the finger goes: the point whose release sends the tip to `target`. None for a
    // target below the head, which no pull reaches (the finger is kept at the head's
    // height or lower, so every shot goes up or sideways).
    std::optional<Spot> pullFor(Spot target) const {
        const double dx = head_.x - target.x, dy = head_.y - target.y;
        if (dy < 0) return std::nullopt;
        const double theta = std::atan2(dy, dx);
        const double shot = std::hypot(dx, dy);
        const double pull = shot * longestPull(theta) / longestShot(theta);
        return Spot{head_.x + pull * std::cos(theta), head_.y + pull * std::sin(theta)};
    }
    // The forward rule, for checking the backwards one: the shot point of a finger.
    Spot shotOf(Spot finger) const {
        const double dx = finger.x - head_.x, dy = std::max(finger.y, head_.y) - head_.y;
        const double theta = std::atan2(dy, dx);
        const double width = std::hypot(dx, dy) * longestShot(theta) / longestPull(theta);
        const double r = Q - theta;
        return {head_.x - std::sin(r) * width, head_.y - std::cos(r) * width};
    }

    Spot head() const { return head_; }

private:
    static double hyp(double a, double b) { return std::sqrt(a * a + b * b); }
    Spot head_;
    double brA_, bbB_, blA_, ubB_, bBegin_, bEnd_, uBegin_, uEnd_;
};

// How many passes the tip takes, from the release, until it is within `near` game units
// of a shot point `length` away: the tongue closes the share (t/d)(2 - t/d) of what is
// left of its length each pass, d being its ease duration.
inline int passesToReach(double length, double near, int duration = 60) {
    double width = 0;
    for (int t = 1; t <= duration; ++t) {
        const double u = double(t) / duration;
        width += (length - width) * u * (2 - u);
        if (length - width < near) return t;
    }
    return duration;
}

// The part on screen: where game units land in screen pixels, read from the background
// (a picture of the whole game area at the part's origin).
struct PartView {
    double ox = 0, oy = 0, scale = 1;
    int screenW = 1136, screenH = 768;

    static std::optional<PartView> of(const Dump& dump, const std::string& background, int screenW, int screenH) {
        const Shown* bg = dump.textured(background);
        if (bg == nullptr || bg->w <= 0) return std::nullopt;
        return PartView{bg->x, bg->y, bg->w / 1136.0, screenW, screenH};
    }
    Spot toGame(double sx, double sy) const { return {(sx - ox) / scale, (sy - oy) / scale}; }
    Spot toScreen(Spot g) const { return {ox + g.x * scale, oy + g.y * scale}; }
    // The visible part of the game area, in game units.
    void visible(double& x, double& y, double& w, double& h) const {
        const Spot a = toGame(0, 0), b = toGame(screenW, screenH);
        x = std::max(0.0, a.x), y = std::max(0.0, a.y);
        w = std::min(1136.0, b.x) - x, h = std::min(768.0, b.y) - y;
    }
    bool onScreen(Spot s) const { return s.x >= 1 && s.y >= 1 && s.x < screenW - 1 && s.y < screenH - 1; }
};


// The flies of a dump, in the prey holder's order, their centres in game units.
struct FlySeen {
    std::string cls;
    bool visible = false;
    bool landed = false;
    Spot centre;
    double w = 0, h = 0;
};

inline std::vector<FlySeen> fliesOf(const Dump& dump, const PartView& view) {
    std::vector<FlySeen> flies;
    for (const char* cls : {"Avf01", "GoldFly", "Hunter01"})
        for (const Shown* s : dump.all(cls)) {
            FlySeen f;
            f.cls = cls;
            f.visible = s->visible;
            // A landed fly shows its landed clip, a sitting fly's frames.
            const Dump inside = dump.inside(s);
            for (const Shown* clip : inside.all("MovieClip"))
                if (clip->visible && clip->texture.find("fly01_placed") != std::string::npos) f.landed = true;
            f.centre = view.toGame(s->x + s->w / 2, s->y + s->h / 2);
            f.w = s->w / view.scale, f.h = s->h / view.scale;
            flies.push_back(f);
        }
    return flies;
}

// Plays a story part on a runner session: looks at three frames in a row to see where each
// fly is going, picks the one it can reach most surely, and pulls for the point where the
// fly will be when the tip gets there.
class StoryPlayer {
public:
    StoryPlayer(RunnerSession& run, double aimMargin, std::string background, int screenW = 1136, int screenH = 768)
        : run_(run), margin_(aimMargin), background_(std::move(background)), screenW_(screenW), screenH_(screenH) {}

    // Looks at the next three frames and plays one pull, or waits when there is no fly to
    // shoot at. False when the part is no longer on screen (a panel, or the run ended);
    // `last` holds that frame's dump.
    bool turn() {
        const std::uint64_t f = run_.frame();
        Dump a = run_.look(f), b = run_.look(f + 1);
        last = run_.look(f + 2);
        if (!playing(last)) return false;
        const auto view = PartView::of(last, background_, screenW_, screenH_);
        if (!view) return false;
        double vx, vy, vw, vh;
        view->visible(vx, vy, vw, vh);
        const AimBox box({580, 470}, vx, vy, vw, vh, margin_);
        const auto fa = fliesOf(a, *view), fb = fliesOf(b, *view), fc = fliesOf(last, *view);
        if (fa.size() != fc.size() || fb.size() != fc.size()) return run_.sync(f + 3);

        const std::uint64_t release = f + 2 + 3;  // down, one move, lifted the frame after
        struct Choice {
            Spot aim, finger;
            double risk;
        };
        std::optional<Choice> best;
        for (std::size_t i = 0; i < fc.size(); ++i) {
            const FlySeen& fly = fc[i];
            if (fly.cls == "Hunter01" || !fly.visible || !fa[i].visible || !fb[i].visible) continue;
            const Spot v{fly.centre.x - fb[i].centre.x, fly.centre.y - fb[i].centre.y};
            const Spot acc{v.x - (fb[i].centre.x - fa[i].centre.x), v.y - (fb[i].centre.y - fa[i].centre.y)};
            // Where it will be when the tip, fired at that point, comes within reach of it.
            Spot aim = fly.centre;
            for (int k = 0; k < 4; ++k) {
                const double length = std::hypot(aim.x - 580, aim.y - 470);
                const double n = double(release - (f + 2)) + passesToReach(length, 30);
                aim = {fly.centre.x + v.x * n + acc.x * n * n / 2, fly.centre.y + v.y * n + acc.y * n * n / 2};
            }
            if (aim.x < vx + 20 || aim.x > vx + vw - 20 || aim.y < vy + 20 || aim.y > 440) continue;
            const auto finger = box.pullFor(aim);
            if (!finger || !view->onScreen(view->toScreen(*finger))) continue;
            // Another fly near the tongue's way would be scared first.
            bool blocked = false;
            for (std::size_t j = 0; j < fc.size(); ++j)
                if (j != i && fc[j].visible && nearSegment(fc[j].centre, aim, 70)) blocked = true;
            if (blocked) continue;
            const double risk = std::hypot(v.x, v.y) + std::hypot(acc.x, acc.y) * 10 + (fly.landed ? 0 : 1);
            if (!best || risk < best->risk) best = Choice{aim, *finger, risk};
        }
        if (!best) return run_.sync(f + 3);
        const Spot from = view->toScreen({580, 520}), to = view->toScreen(best->finger);
        run_.drag(f + 3, from.x, from.y, to.x, to.y, 1);
        ++shots;
        // Out and home again before the next pull counts.
        const int out = passesToReach(std::hypot(best->aim.x - 580, best->aim.y - 470), 1);
        return run_.sync(release + std::uint64_t(2 * out + 4));
    }

    // The part is running: its background shows and no panel covers it.
    static bool playing(const Dump& dump) {
        const Shown* panel = dump.find("PausePanelVC");
        return dump.has("ClassicGameScreen") && !(panel && panel->visible);
    }

    int shots = 0;
    Dump last{""};

private:
    static bool nearSegment(Spot p, Spot end, double within) {
        const Spot a{580, 470};
        const double dx = end.x - a.x, dy = end.y - a.y, len2 = dx * dx + dy * dy;
        if (len2 <= 0) return false;
        const double u = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
        if (u < 0 || u > 0.8) return false;  // near the aim point the catch box takes it
        return std::hypot(a.x + u * dx - p.x, a.y + u * dy - p.y) < within;
    }

    RunnerSession& run_;
    double margin_;
    std::string background_;
    int screenW_, screenH_;
};

}  // namespace e2e
