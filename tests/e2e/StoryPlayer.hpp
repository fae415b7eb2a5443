// A player of story parts for the end-to-end tests. It reads everything it plays from the
// display-tree dump, as a player reads the screen: the pond (the part's background, which
// says where the game area is on screen), the frog's head (where the tongue's tip rests),
// the characters in the prey holder, the HUD's score, and how fast the tongue goes and how
// far a pull sends it (it watches its own shots). It picks a fly, works the aim rules
// backwards to find the pull whose release sends the tongue's tip onto it, and plays that
// pull through the runner, its finger always on screen.
//
//     StoryPlayer player(*run, {568, 384});   // the run's --size
//     while (player.turn()) {}                 // until a panel covers the part
//     player.last                              // the dump that ended it
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/RunnerSession.hpp"

namespace e2e {

struct Spot {
    double x = 0, y = 0;
};

struct ScreenSize {
    int width = 1136, height = 768;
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

// The tongue eases out over `duration` passes: pass t closes the share u(2 - u), u = t/d,
// of what is left of its way. The share of the whole way it has gone after `passes`.
inline double tongueShare(int passes, int duration) {
    double left = 1;
    for (int t = 1; t <= std::min(passes, duration); ++t) {
        const double u = double(t) / duration;
        left *= (1 - u) * (1 - u);
    }
    return 1 - left;
}

// How many passes the tip takes, from the release, until it is within `near` game units
// of a shot point `length` away.
inline int passesToReach(double length, double near, int duration = 60) {
    for (int t = 1; t <= duration; ++t)
        if (length * (1 - tongueShare(t, duration)) < near) return t;
    return duration;
}

// The pond on screen: where game units land in screen pixels, read from the background
// (a picture of the whole game area at its origin).
struct PartView {
    double ox = 0, oy = 0, scale = 1;
    int screenW = 1136, screenH = 768;

    // The first picture of a pond ("…/backs/…") in `scene`.
    static std::optional<PartView> of(const Dump& scene, ScreenSize screen) {
        for (const Shown* image : scene.all("Image"))
            if (image->texture.find("/backs/") != std::string::npos && image->w > 0)
                return PartView{image->x, image->y, image->w / 1136.0, screen.width, screen.height};
        return std::nullopt;
    }
    Spot toGame(double sx, double sy) const { return {(sx - ox) / scale, (sy - oy) / scale}; }
    Spot toScreen(Spot g) const { return {ox + g.x * scale, oy + g.y * scale}; }
    Spot centreOf(const Shown& s) const { return toGame(s.x + s.w / 2, s.y + s.h / 2); }
    // The visible part of the game area, in game units.
    void visible(double& x, double& y, double& w, double& h) const {
        const Spot a = toGame(0, 0), b = toGame(screenW, screenH);
        x = std::max(0.0, a.x), y = std::max(0.0, a.y);
        w = std::min(1136.0, b.x) - x, h = std::min(768.0, b.y) - y;
    }
    bool onScreen(Spot s) const { return s.x >= 1 && s.y >= 1 && s.x < screenW - 1 && s.y < screenH - 1; }
};

// A character of the part as one frame shows it, in game units.
struct CharacterSeen {
    std::string cls;
    bool visible = false;
    Spot centre;
    double w = 0, h = 0;
    // A bee: it stings the tongue that meets it (the player knows a bee when it sees one).
    bool bee() const { return cls.rfind("Hunter", 0) == 0; }
};

// What one frame of a story part shows the player.
struct PartScene {
    PartView view;
    Spot tip;             // the tongue's tip; at rest it sits on the head
    bool tongueOut = false;
    std::string tongueLook;  // the tip's picture: a power-up changes it
    std::vector<CharacterSeen> characters;
    int score = 0;

    // The part under way: its play screen shows and no panel, tutorial, advert or loading
    // panel covers it.
    static bool playing(const Dump& dump) {
        for (const auto& [cls, name] : {std::pair{"PausePanelVC", ""}, std::pair{"ClassicTutorialVC", ""},
                                        std::pair{"Sprite", "adFullscreen"}, std::pair{"LoadingPanelVC", ""}})
            if (dump.shown(dump.find(cls, name))) return false;
        return dump.has("ClassicGameScreen");
    }

    // Reads a frame; none when it shows no part.
    static std::optional<PartScene> of(const Dump& dump, ScreenSize screen) {
        const Shown* screenShown = dump.find("ClassicGameScreen");
        if (!screenShown) return std::nullopt;
        // The play screen holds the part's layer first, then the play menu.
        const Dump onScreen = dump.inside(screenShown);
        const auto layers = dump.children(screenShown);
        if (layers.empty()) return std::nullopt;
        const Dump game = onScreen.inside(onScreen.find(layers[0].cls));
        const auto view = PartView::of(game, screen);
        if (!view) return std::nullopt;
        PartScene s;
        s.view = *view;
        // The tip: a sprite whose first picture is the tongue tip's.
        for (const Shown* sprite : game.all("Sprite")) {
            const auto kids = game.children(sprite);
            if (kids.empty() || kids[0].texture.find("#tangueHitter") == std::string::npos) continue;
            s.tip = view->centreOf(kids[0]);
            s.tongueOut = sprite->visible;
            s.tongueLook = kids[0].texture;
            break;
        }
        s.characters = charactersOf(game, *view);
        s.score = hudField(dump, 3);
        return s;
    }

    // A caption of the HUD: the pause button's, the countdown, the best, the score, the goal.
    static int hudField(const Dump& dump, std::size_t index) {
        const Dump hud = dump.inside(dump.find("InGameControlVC"));
        const auto fields = hud.all("TextField");
        return fields.size() > index ? std::atoi(fields[index]->text.c_str()) : 0;
    }

private:
    static bool plainDisplayObject(const std::string& cls) {
        for (const char* plain : {"Sprite", "Image", "MovieClip", "TextField", "Button", "Quad", "DisplayObject",
                                  "DisplayObjectContainer"})
            if (cls == plain) return true;
        return false;
    }
    // Every object of the scene with a class of its own that holds none (a holder of
    // characters, such as the spiders' emitter, is not one); the frog and the effects
    // (score marks) are no characters, and what lies inside a character is part of it.
    static std::vector<CharacterSeen> charactersOf(const Dump& game, const PartView& view) {
        std::vector<CharacterSeen> found;
        int skipBelow = -1;  // the depth of an object whose insides are not looked at
        for (const Shown* s : game.every()) {
            if (skipBelow >= 0 && s->depth > skipBelow) continue;
            skipBelow = -1;
            if (plainDisplayObject(s->cls)) continue;
            if (s->cls.find("Frog") != std::string::npos || s->cls == "VisualEffector") {
                skipBelow = s->depth;
                continue;
            }
            bool holder = false;
            for (const Shown& kid : game.children(s))
                if (!plainDisplayObject(kid.cls)) holder = true;
            if (holder) continue;
            skipBelow = s->depth;
            found.push_back({s->cls, s->visible && s->w > 0, view.centreOf(*s), s->w / view.scale, s->h / view.scale});
        }
        return found;
    }
};

// Plays a story part on a runner session, one pull a turn. It learns as it plays: the
// tongue's ease duration and the aim box's left edge from the way its own shots go, and
// which kinds of character its shots never score on.
class StoryPlayer {
public:
    StoryPlayer(RunnerSession& run, ScreenSize screen = {}) : run_(run), screen_(screen) {}

    // Looks at the next three frames and plays one pull, or waits when there is nothing to
    // shoot at. False when the part is no longer on screen (a panel, or the run ended);
    // `last` holds that frame's dump.
    bool turn() {
        const std::uint64_t f = run_.frame();
        const Dump a = run_.look(f), b = run_.look(f + 1);
        last = run_.look(f + 2);
        if (!PartScene::playing(last)) return false;
        const auto sc = PartScene::of(last, screen_);
        const auto sa = PartScene::of(a, screen_), sb = PartScene::of(b, screen_);
        if (!sc) return false;
        score = sc->score;
        if (sc->tongueOut) return run_.sync(f + 6);  // home first
        credit(sc->score);
        head_ = sc->tip;
        // The tongue keeps its pace while it keeps its look.
        if (firstLook_.empty()) firstLook_ = sc->tongueLook;
        if (const auto known = durations_.find(sc->tongueLook); known != durations_.end()) duration_ = known->second;
        if (!sa || !sb || !sameCast(*sa, *sc) || !sameCast(*sb, *sc)) return run_.sync(f + 3);

        const auto choice = choose(*sa, *sb, *sc);
        if (!choice) return run_.sync(f + 3);
        const PartView& view = sc->view;
        // The finger goes down below the head (or, where that is off screen, where the pull ends).
        const Spot to = view.toScreen(choice->finger);
        Spot from = view.toScreen({head_.x, head_.y + 50});
        if (!view.onScreen(from)) from = to;
        run_.drag(f + 3, from.x, from.y, to.x, to.y, 1);
        ++shots;
        aimedAt_ = choice->cls;
        scoreBefore_ = sc->score;
        // Down, one move, lifted the frame after: the release frame shows the first pass.
        const std::uint64_t release = f + 5;
        watch(release, *choice, view);
        const int out = passesToReach(choice->length, 1, duration_);
        return run_.sync(std::max(run_.frame(), release + std::uint64_t(2 * out + 4)));
    }

    int shots = 0;
    int score = 0;  // the HUD's score on the last frame it played
    Dump last{""};
    // What it has learned: the tongue's ease duration it read last, the one it read for the
    // tongue's look at the start (a power-up changes both for a while), and the aim box's
    // left edge.
    int tongueDuration() const { return duration_; }
    int usualTongueDuration() const {
        const auto found = durations_.find(firstLook_);
        return found == durations_.end() ? duration_ : found->second;
    }
    double aimMargin() const { return margin_; }

private:
    struct Choice {
        Spot aim, finger;
        double risk, length;
        std::string cls;
    };
    struct KindRecord {
        int shots = 0, scored = 0, missesInARow = 0;
        std::uint64_t avoidUntil = 0;
    };

    static bool sameCast(const PartScene& x, const PartScene& y) {
        if (x.characters.size() != y.characters.size()) return false;
        for (std::size_t i = 0; i < x.characters.size(); ++i)
            if (x.characters[i].cls != y.characters[i].cls) return false;
        return true;
    }

    AimBox box(const PartView& view) const {
        double vx, vy, vw, vh;
        view.visible(vx, vy, vw, vh);
        return AimBox(head_, vx, vy, vw, vh, margin_);
    }

    std::optional<Choice> choose(const PartScene& sa, const PartScene& sb, const PartScene& sc) const {
        const PartView& view = sc.view;
        double vx, vy, vw, vh;
        view.visible(vx, vy, vw, vh);
        const AimBox aimBox = box(view);
        std::optional<Choice> best;
        for (std::size_t i = 0; i < sc.characters.size(); ++i) {
            const CharacterSeen& fly = sc.characters[i];
            if (fly.bee() || !fly.visible || !sa.characters[i].visible || !sb.characters[i].visible) continue;
            if (const auto kind = kinds_.find(fly.cls); kind != kinds_.end() && kind->second.avoidUntil > run_.frame())
                continue;
            const Spot p0 = sa.characters[i].centre, p1 = sb.characters[i].centre, p2 = fly.centre;
            const Spot v{p2.x - p1.x, p2.y - p1.y};
            const Spot acc{v.x - (p1.x - p0.x), v.y - (p1.y - p0.y)};
            // Where it will be when the tip, fired at that point, comes within reach of it:
            // the pull is played three frames on, the release shows the first pass, and
            // the k-th pass meets the characters where the frame before showed them.
            Spot aim = p2;
            double length = 0;
            for (int k = 0; k < 4; ++k) {
                length = std::hypot(aim.x - head_.x, aim.y - head_.y);
                const double n = 1 + passesToReach(length, 30, duration_);
                aim = {p2.x + v.x * n + acc.x * n * n / 2, p2.y + v.y * n + acc.y * n * n / 2};
            }
            if (aim.x < vx + 20 || aim.x > vx + vw - 20 || aim.y < vy + 20 || aim.y > head_.y - 30) continue;
            const auto finger = aimBox.pullFor(aim);
            if (!finger || !view.onScreen(view.toScreen(*finger))) continue;
            // Another character near the tongue's way would be met first; a bee anywhere
            // near it, now or when the tip gets there, would sting.
            bool blocked = false;
            const double n = 1 + passesToReach(length, 30, duration_);
            for (std::size_t j = 0; j < sc.characters.size() && !blocked; ++j) {
                const CharacterSeen& other = sc.characters[j];
                if (j == i || !other.visible) continue;
                if (!other.bee()) {
                    blocked = nearWay(other.centre, aim, 0.8, 70);
                    continue;
                }
                const Spot q1 = sb.characters[j].centre;
                const Spot bv{other.centre.x - q1.x, other.centre.y - q1.y};
                for (double m : {0.0, n / 2, n, n * 1.5})
                    if (nearWay({other.centre.x + bv.x * m, other.centre.y + bv.y * m}, aim, 1.0, 90)) blocked = true;
            }
            if (blocked) continue;
            double risk = std::hypot(v.x, v.y) + std::hypot(acc.x, acc.y) * 10 + length / 200;
            if (const auto kind = kinds_.find(fly.cls); kind != kinds_.end() && kind->second.shots >= 3)
                risk *= 1.5 - double(kind->second.scored) / kind->second.shots;
            if (!best || risk < best->risk) best = Choice{aim, *finger, risk, length, fly.cls};
        }
        return best;
    }

    bool nearWay(Spot p, Spot end, double upTo, double within) const {
        const double dx = end.x - head_.x, dy = end.y - head_.y, len2 = dx * dx + dy * dy;
        if (len2 <= 0) return false;
        const double u = ((p.x - head_.x) * dx + (p.y - head_.y) * dy) / len2;
        if (u < 0 || u > upTo) return false;  // near the aim point the catch box takes it
        return std::hypot(head_.x + u * dx - p.x, head_.y + u * dy - p.y) < within;
    }

    // The score after a shot tells whether it caught what it was aimed at.
    void credit(int score) {
        if (aimedAt_.empty()) return;
        KindRecord& kind = kinds_[aimedAt_];
        ++kind.shots;
        if (score > scoreBefore_) {
            ++kind.scored;
            kind.missesInARow = 0;
        } else if (++kind.missesInARow >= 3) {
            kind.avoidUntil = run_.frame() + 900;  // given another chance later
            kind.missesInARow = 0;
        }
        aimedAt_.clear();
    }

    // Watches the second and fourth passes of its shot: how far the tip went between them
    // gives the tongue's ease duration, and with it the whole length of the shot, which
    // shows where the aim box's left edge lies. A shot that caught or met something on
    // its first passes, or whose tip is not where the pull sent it, teaches nothing.
    void watch(std::uint64_t release, const Choice& shot, const PartView& view) {
        const auto second = PartScene::of(run_.look(release + 1), screen_);
        const auto fourth = PartScene::of(run_.look(release + 3), screen_);
        if (!second || !fourth || !second->tongueOut || !fourth->tongueOut) return;
        const Spot d2{second->tip.x - head_.x, second->tip.y - head_.y}, d4{fourth->tip.x - head_.x, fourth->tip.y - head_.y};
        const double r2 = std::hypot(d2.x, d2.y), r4 = std::hypot(d4.x, d4.y);
        if (r2 < 2 || r4 <= r2 || std::abs(d2.x * d4.y - d2.y * d4.x) > 0.02 * r2 * r4) return;
        int duration = 0;
        double error = 1;
        for (int d = 6; d <= 120; ++d) {
            const double e = std::abs(tongueShare(2, d) / tongueShare(4, d) - r2 / r4);
            if (e < error) error = e, duration = d;
        }
        if (error > 0.004) return;
        duration_ = duration;
        durations_[second->tongueLook] = duration;
        const double length = r4 / tongueShare(4, duration);
        // The margin that makes this pull send the tip that far, when the margin matters.
        const Spot finger = shot.finger;
        double vx, vy, vw, vh;
        view.visible(vx, vy, vw, vh);
        const auto lengthWith = [&](double margin) {
            const AimBox b(head_, vx, vy, vw, vh, margin);
            const Spot s = b.shotOf(finger);
            return std::hypot(s.x - head_.x, s.y - head_.y);
        };
        if (std::abs(lengthWith(0) - lengthWith(100)) < 0.05 * length) return;
        double bestMargin = margin_, bestError = 1e9;
        for (double m = 0; m <= 200; m += 0.5) {
            const double e = std::abs(lengthWith(m) - length);
            if (e < bestError) bestError = e, bestMargin = m;
        }
        if (bestError < 0.01 * length) margin_ = bestMargin;
    }

    RunnerSession& run_;
    ScreenSize screen_;
    Spot head_;
    int duration_ = 60;
    double margin_ = 40;
    std::map<std::string, KindRecord> kinds_;
    std::map<std::string, int> durations_;  // by the tip's picture
    std::string firstLook_;
    std::string aimedAt_;
    int scoreBefore_ = 0;
};

}  // namespace e2e
