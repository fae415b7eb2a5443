#include "game/arcade/library/agoldfly/AGoldFly.hpp"

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/bonus/BonusDealer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/motion/OffScene.hpp"
#include "tarnkit/utilities/Math2.hpp"

AGoldFly::AGoldFly(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas, RandomIntGap birthGab)
    : ArcadeHuntChar(game), flyAtlas(std::move(atlas)) {
    charID = "flytyp6";
    setBirthGap(birthGab);
    flyingMc = addClip(flyAtlas.get(), "goldflyflying", 20);
    addToJugler();
    heading.speed = 2;
    dead();
}

void AGoldFly::target(const FlyingTarget& value) {
    faceToward(value.x, *this);
    target_ = value;
    heading.aimAt(*this, value.x, value.y);
}

void AGoldFly::born() {
    placeOnBornLine();
    target(getDirectTarget());
    flyingMc->stop();
    flyingMc->play();
    setVisible(true);
    inside = false;
    heading.speed = Math2::randomNumberRange(6, 12);
    t = 0;
    static const std::vector<std::string> none;
    bonusName = BonusDealer::takeForCarrier(game().onBonus, game().gameData ? game().gameData->bonuses : none);
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_GOLDFLY_FLYNG, 0);
}

void AGoldFly::update() {
    flyOrSleep([this] {
        heading.step(*this);
        return OffScene::flightOver(inside, getBounds(&game()), game().displayArea);
    });
}

void AGoldFly::dead() {
    stopSound(SoundList::FX_GOLDFLY_FLYNG);
    // A carrier that goes lets the next gold fly take a bonus. Its bonusName stays until
    // its next birth, but the flag is given back only by a fly that holds it.
    if (liveMode != LiveModes::SLEEPING) BonusDealer::releaseCarrier(game().onBonus, bonusName);
    sleepOrLeave();
}

void AGoldFly::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    stopSound(SoundList::FX_GOLDFLY_FLYNG);
    playFx(SoundList::FX_GOLDFLY_ESCAPE, 0);
    if (liveMode != LiveModes::ESCAPING) game().removeOneLife({x(), y()});
    liveMode = LiveModes::ESCAPING;
    target(getDirectTarget(true));
    heading.speed = 50;
}

bool AGoldFly::canCatchMe() { return liveMode == LiveModes::FLYING; }

std::shared_ptr<display::Texture> AGoldFly::getCapturedTexture() { return pictureOf(flyAtlas.get(), "goldflydead"); }
