#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"

#include <utility>

#include "game/SoundList.hpp"
#include "game/bonus/BonusDealer.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/motion/OffScene.hpp"
#include "tarnkit/utilities/Math2.hpp"

GoldFly::GoldFly(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_, RandomIntGap birthGab_)
    : HuntChar(game), birthGab(birthGab_), gameLayer(&game), flyAtlas(std::move(flyAtlas_)) {
    setBirthGap(birthGab);
    flyingMc = addClip(flyAtlas.get(), "goldflyflying", 25);
    dead();
}

void GoldFly::target(const FlyingTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
    heading_.aimAt(*this, value.x, value.y);
}

void GoldFly::born() {
    playFx(SoundList::FX_GOLDFLY_FLYNG, 0);
    placeOnBornLine();
    target(getDirectTarget());
    flyingMc->stop();
    flyingMc->play();
    setVisible(true);
    inside = false;
    heading_.speed = Math2::randomNumberRange(7, 11);
    t = 0;
    bonusName = BonusDealer::takeForCarrier(gameLayer->onBonus, gameLayer->gameData->bonuses);
    liveMode = LiveModes::FLYING;
}

void GoldFly::update() {
    // It does not stop at its point: it flies on until it has left the visible area.
    flyOrSleep([this] {
        heading_.step(*this);
        return OffScene::flightOver(inside, getBounds(gameLayer), gameLayer->displayArea);
    });
}

void GoldFly::dead() {
    stopSound(SoundList::FX_GOLDFLY_FLYNG);
    // The carrier is gone: another gold fly may take a bonus from now on. It gives the flag
    // back once, so a second call cannot free a flag another carrier holds by then.
    BonusDealer::releaseCarrier(gameLayer->onBonus, bonusName);
    bonusName.clear();
    fallAsleep();
}

void GoldFly::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    stopSound(SoundList::FX_GOLDFLY_FLYNG);
    playFx(SoundList::FX_GOLDFLY_ESCAPE, 0);
    liveMode = LiveModes::ESCAPING;
    target(getDirectTarget(true));
    heading_.speed = 50;
}

bool GoldFly::canCatchMe() { return liveMode != LiveModes::ESCAPING && liveMode != LiveModes::SLEEPING; }

std::shared_ptr<display::Texture> GoldFly::getCapturedTexture() { return pictureOf(flyAtlas.get(), "goldflydead"); }
