/*
 * Moves one spider along a path computed from its start values and elapsed time `t`, not from its
 * last position. step() picks the descent or, once scared, the climb, and both redraw the rope
 * after moving. The creator must set the start point, `ampilute` and `duration` before the first
 * step.
 */
#include "game/bonus/spidercity/SpiderParticle.hpp"

#include <cmath>

#include "console.hpp"

namespace {
constexpr double kFps = 20;
constexpr double kBottom = 640;
constexpr double kFadeBelow = 500;
constexpr double kEscapeDuration = 0.3;
}  // namespace

SpiderParticle::SpiderParticle(const display::TextureAtlas& atlas)
    : display::MovieClip(atlas.getTextures("bonusspider"), kFps), capturedTexture(atlas.getTexture("captured")) {
    setLoop(true);
}

void SpiderParticle::toEscape(bool value) {
    if (value && _toEscape) return;
    escapeX = x();
    escapeY = y();
    duration = kEscapeDuration;
    t = 0;
    _toEscape = value;
}

bool SpiderParticle::step(double clockMs, double timeStep) {
    return _toEscape ? climb(timeStep) : descend(clockMs, timeStep);
}

bool SpiderParticle::descend(double clockMs, double timeStep) {
    if (t >= duration) return true;
    // Tests the height left by the previous step. At 0.1 a step the picture is gone after about
    // ten steps, well before the bottom.
    if (y() > kFadeBelow) {
        if (rope) rope->setAlpha(rope->alpha() - 0.1);
        setAlpha(alpha() - 0.1);
    }
    // Linear in time: from a startY of -200, half the duration gives y 220.
    setY(startY + (kBottom - startY) * t / duration);
    // A duration of 25 makes one full swing last about 7.9 seconds.
    setX(startX + ampilute * std::cos(clockMs / (duration * 50)));
    stretchRope();
    t += timeStep;
    return false;
}

bool SpiderParticle::climb(double timeStep) {
    setY(escapeY - escapeY * t / duration);
    // The sideways return takes the first two thirds of the climb: 0.2 of 0.3. At 1/45 a step the
    // whole climb is 14 steps, towards y 0 rather than startY.
    const double back = duration / 1.5;
    if (t < back) setX(escapeX + (startX - escapeX) * t / back);
    t += timeStep;
    stretchRope();
    return t >= duration;
}

void SpiderParticle::stretchRope() {
    if (!rope) return;
    const double dx = x() - rope->x();
    const double dy = y() - rope->y();
    // Negative because the rope hangs down at rotation 0 and y grows downwards: a spider to the
    // right needs a counter-clockwise turn.
    rope->setRotation(-std::atan2(dx, dy));
    rope->setHeight(std::abs(dy));
}

void SpiderParticle::dispose() {
    console("Spider Dispose", *this);
    // Leaves the animation clock before it is released.
    display::MovieClip::dispose();
}
