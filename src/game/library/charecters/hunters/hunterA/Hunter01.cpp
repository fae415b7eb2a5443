#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"

#include <cmath>
#include <utility>

#include "game/SoundList.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "platform/display/Event.hpp"
#include "tarnkit/math/EaseMove.hpp"

Hunter01::Hunter01(GameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab_)
    : HunterCharecter(game), birthGab(birthGab_) {
    liveMode = LiveModes::SLEEPING;
    flyingMC = addClip(flyAtlas.get(), "hunterAflying", 20);
    stingingMC = addClip(flyAtlas.get(), "hunterAstinging", 24);
    stingingMC->setVisible(false);
    setVisible(false);  // until its first birth
    setBirthGap(birthGab, GapDraw::Inclusive);
    bornTime = drawBornTime();
}

void Hunter01::target(const FlyingTarget& value) {
    faceToward(value.x, *flyingMC);
    target_ = value;
    t = 0;
}

void Hunter01::born() {
    setVisible(true);
    placeOnBornLine();
    target(getDirectTarget());
    speed = directFlyingSpeed.getASpeed();
    flyingMC->setVisible(true);
    flyingMC->play();
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_BEE_FLYING, 0);
    t = 0;
}

void Hunter01::update() {
    if (liveMode == LiveModes::FLYING) {
        if (!target_) return;
        if (flyLeg(target_->x, target_->y, speed, EaseMove::linearTween)) {
            dead();
            return;
        }
    } else {
        sleepStep();
    }
    ++t;
}

void Hunter01::dead() {
    stopSound(SoundList::FX_BEE_FLYING);
    fallAsleep(false);
}

void Hunter01::sting(const display::Rectangle& area) {
    stopSound(SoundList::FX_BEE_FLYING);
    playFx(SoundList::FX_BEE_INSECT, 0);
    // The edge opposite the bee's facing lands on the centre of the area.
    const double facing = flyingMC->scaleX() < 0 ? -1 : 1;
    setX(area.x + area.width / 2 + facing * (width() / 2));
    liveMode = LiveModes::ATTACK;
    flyingMC->stop();
    flyingMC->setVisible(false);
    stingingMC->setScaleX(flyingMC->scaleX());
    stingingMC->setVisible(true);
    // A sting during a sting starts the clip again but listens only once.
    if (!stingListener_)
        stingListener_ = stingingMC->addEventListener("complete", [this](display::Event&) { onStingComplete(); });
    stingingMC->stop();
    stingingMC->play();
}

void Hunter01::onStingComplete() {
    if (stingListener_) stingingMC->removeEventListener("complete", *stingListener_);
    stingListener_.reset();
    liveMode = LiveModes::FLYING;
    flyingMC->stop();
    flyingMC->play();
    flyingMC->setVisible(true);
    stingingMC->stop();
    stingingMC->setVisible(false);
    // Stung before its first birth the bee has no crossing to go on with: it goes to
    // sleep, so that its cycle starts, instead of hanging at the origin in flight.
    if (!target_) dead();
}

void Hunter01::dispose() {
    if (isDisposed()) return;
    stopSound(SoundList::FX_BEE_FLYING);
    if (stingListener_) stingingMC->removeEventListener("complete", *stingListener_);
    stingListener_.reset();
    HunterCharecter::dispose();
}
