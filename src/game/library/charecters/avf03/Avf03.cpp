/*
 * Drives a fly whose flight is set by a target, a duration and an ease, which born() and
 * toEscape() choose and update() hands to flyLeg on each step. The catch question is not a plain
 * query here: in flight it makes the pieces and ends this life.
 */
#include "game/library/charecters/avf03/Avf03.hpp"

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/avf03/Avf03_part.hpp"
#include "game/library/bothmodes/FlySplit.hpp"

Avf03::Avf03(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_, RandomIntGap birthGab)
    : HuntChar(game), gameLayer(&game), flyAtlas(std::move(flyAtlas_)) {
    charID = "flytyp3";
    setBirthGap(birthGab);
    flyingMc = addClip(flyAtlas.get(), "FlyCflying", 25);
    dead();
}

void Avf03::target(const FlyingTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
    t = 0;
}

void Avf03::born() {
    placeOnBornLine();
    target(getDirectTarget());
    speed = directFlyingSpeed.getASpeed();
    easing = EaseMove::linearTween;
    flyingMc->stop();
    flyingMc->play();
    setVisible(true);
    t = 0;
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_FLY_03_FLYING, 0);
}

void Avf03::update() {
    flyOrSleep([this] { return flyLeg(target_.x, target_.y, speed, easing); });
}

void Avf03::dead() {
    stopSound(SoundList::FX_FLY_03_FLYING);
    fallAsleep();
}

// Scared again while escaping, the fly picks a new way out and target() restarts the count, so the
// new leg begins at zero with a newly drawn speed.
void Avf03::toEscape() {
    if (liveMode == LiveModes::SLEEPING || liveMode.empty()) return;
    firstScare(SoundList::FX_FLY_03_FLYING, SoundList::FX_FLY_03_ESCAPE);
    liveMode = LiveModes::ESCAPING;
    easing = EaseMove::circEaseOut;
    target(getDirectTarget(true));
    speed = escapingSpeed.getASpeed();
}

// An escaping or sleeping fly does not split. The false after a split keeps the caller from also
// catching the whole fly.
bool Avf03::canCatchMe() {
    if (liveMode != LiveModes::FLYING) return false;
    FlySplit::into<Avf03_part>(*this, *gameLayer, flyAtlas);
    dead();
    return false;
}

std::shared_ptr<display::Texture> Avf03::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly03dead"); }
