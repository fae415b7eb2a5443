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

}  // namespace e2e
