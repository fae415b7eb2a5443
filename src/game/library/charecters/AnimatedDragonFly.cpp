/*
 * Steers a looping clip from one random point of a box to the next. play() draws a target and
 * hooks update() to enterFrame; an update then either draws a new target or turns and moves one
 * step. The listener id tells whether the hook is in place, so playing twice hooks it once, and
 * stop() and dispose() both release it. At the default speed of 0 the clip turns but does not
 * travel.
 */
#include "game/library/charecters/AnimatedDragonFly.hpp"

#include <cmath>

#include "KLG.hpp"
#include "console.hpp"
#include "game/screen/mainmenu/MMAssetGroup.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.28318531;
}  // namespace

AnimatedDragonFly::AnimatedDragonFly() : AnimatedDragonFly(KLG::assetMan()->getTextureAtlas(MMAssetGroup::DragonAtlas)) {}

// The base is built before the fields, so framesOf() is static and reads the atlas before it is
// moved into its field.
AnimatedDragonFly::AnimatedDragonFly(std::shared_ptr<display::TextureAtlas> atlas)
    : display::MovieClip(framesOf(atlas.get()), 15), textureAtlas(std::move(atlas)) {
    setLoop(true);
    // A decoration: it wanders over the menu's buttons, and a tap on a button under it
    // must still reach the button.
    setTouchable(false);
    display::MovieClip::stop();
    setPivotX(std::floor(width() / 2));
    setPivotY(std::floor(height() / 2));
}

std::vector<std::shared_ptr<display::Texture>> AnimatedDragonFly::framesOf(const display::TextureAtlas* atlas) {
    if (!atlas) {
        console("no atlas " + MMAssetGroup::DragonAtlas + ": the dragonfly has no frames");
        return {};
    }
    return atlas->getTextures("dragonanima");
}

void AnimatedDragonFly::play() {
    if (display::Stage* onStage = stage()) {
        onStage->juggler().add(std::dynamic_pointer_cast<AnimatedDragonFly>(sharedFromThis()));
    }
    drawTarget();
    if (frameListener_ == 0) frameListener_ = addEventListener("enterFrame", [this](display::Event&) { update(); });
    display::MovieClip::play();
}

void AnimatedDragonFly::stop() {
    display::MovieClip::stop();
    removeStep();
}

void AnimatedDragonFly::dispose() {
    removeStep();
    display::MovieClip::dispose();
}

void AnimatedDragonFly::removeStep() {
    if (frameListener_ != 0) removeEventListener("enterFrame", frameListener_);
    frameListener_ = 0;
}

double AnimatedDragonFly::distanceTo(const display::Point& p) const { return std::hypot(p.x - x(), p.y - y()); }

// The box must hold a whole-number point at least 60 units from the clip, or the loop cannot end.
// The default box has one even from its centre, where a corner is about 71 away.
void AnimatedDragonFly::drawTarget() {
    do {
        target = {double(Math2::randomIntRange(beginX, endX)), double(Math2::randomIntRange(beginY, endY))};
    } while (distanceTo(target) < kMinTargetDistance);
    toRotation = std::atan2(target.y - y(), target.x - x());
}

void AnimatedDragonFly::update() {
    const double d = distanceTo(target);
    // At speed 5 a target nearer than 10 counts as reached, and that frame draws the next one
    // without moving.
    if (d / 2 < speed || d > 2000) {
        drawTarget();
        return;
    }
    toRotation = std::atan2(target.y - y(), target.x - x());
    // Turn the short way round: the heading itself is never brought back into (−π, π].
    if (toRotation > frotation + kPi) toRotation -= kTwoPi;
    // With heading 3.0 and bearing -3.0 this gives 3.28, a turn of 0.28 instead of -6.
    if (toRotation < frotation - kPi) toRotation += kTwoPi;
    // At speed 5 and distance 200 the divisor is 10, so a tenth of the angle left is turned this
    // frame.
    frotation += (toRotation - frotation) / (d / (15 + speed));
    setX(x() + std::cos(frotation) * speed);
    setY(y() + std::sin(frotation) * speed);
    setRotation(frotation);
}
