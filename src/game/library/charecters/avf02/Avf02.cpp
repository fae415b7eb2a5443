#include "game/library/charecters/avf02/Avf02.hpp"

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/library/charecters/avf02/BloodSuckerTargets.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/utilities/Math2.hpp"

const Avf02::Traits& Avf02::bloodSucker() {
    static const Traits traits{.mark = 50,
                               .flightSound = SoundList::FX_FLY_02_FLYING,
                               .flightLoops = 50,
                               .birthSpeed = {10, 14},
                               .cruiseSpeed = {10, 14},
                               .farDistance = 1500,
                               .attackAfter = 6,
                               .drinkCost = 20,
                               .flightSoundOnLeave = true,
                               .dashes = 1};
    return traits;
}

const Avf02::Traits& Avf02B::secondBloodSucker() {
    static const Traits traits{.mark = 60,
                               .flightSound = SoundList::FX_FLY02B_PLAYING,
                               .flightLoops = 2,
                               .birthSpeed = {10, 15},
                               .cruiseSpeed = {8, 13},
                               .farDistance = 2000,
                               .attackAfter = 4,
                               .drinkCost = 30,
                               .flightSoundOnLeave = false,
                               .dashes = 2};
    return traits;
}

Avf02::Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab) : Avf02(game, birthGab, bloodSucker()) {
    if (const auto& assets = KLG::assetMan()) flyAtlas = assets->getTextureAtlas(AssetsENUM::AV02);
    flyingMc = addClip(flyAtlas.get(), "av02flying", 25);
    feedingMc = addClip(flyAtlas.get(), "av02feeding", 25);
    finishBuilding();
}

Avf02B::Avf02B(CGameScreenLevelLayer& game, RandomIntGap birthGab) : Avf02(game, birthGab, secondBloodSucker()) {
    if (const auto& assets = KLG::assetMan()) flyAtlas = assets->getTextureAtlas(AssetsENUM::AV02B);
    flyingMc = addClip(flyAtlas.get(), "av02bflying", 25);
    feedingMc = addClip(flyAtlas.get(), "av02Bfeeding", 25);
    finishBuilding();
}

Avf02::Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab, const Traits& traits)
    : HuntChar(game), gameLayer(&game), traits_(traits) {
    charID = "flytyp2";
    setBirthGap(birthGab);
}

// The fly ends its construction asleep and hidden at the layer's origin.
void Avf02::finishBuilding() {
    feedingMc->setVisible(false);
    fallAsleep();
}

double Avf02::drawSpeed(RandomIntGap range) { return Math2::randomNumberRange(range.min, range.max); }

void Avf02::target(const FreeTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
    t = 0;
}

FreeTarget Avf02::innerTarget(double minDistance) const {
    return BloodSuckerTargets::sized(Steering::innerTarget(gameLayer->displayArea, *this, minDistance));
}

FreeTarget Avf02::attackTarget() const { return BloodSuckerTargets::head(*gameLayer); }

void Avf02::born() {
    // The first point is reckoned from where the fly slept, and it faces by that place.
    target(innerTarget());
    placeOnBornLine();
    attackToCounter = 0;
    escapeCounter = 0;
    protectedSteped = false;
    setSpeed(traits_.birthSpeed);
    showClip(flyingMc, feedingMc);
    setVisible(true);
    t = 0;
    bonusName.clear();
    liveMode = LiveModes::FLYING;
    playFx(traits_.flightSound, traits_.flightLoops);
}

bool Avf02::frogStunned() const { return gameLayer->frog && gameLayer->frog->damaged; }

bool Avf02::spendPotion() const {
    const auto menu = gameLayer->playMenu.lock();
    return menu && menu->playControl && menu->playControl->removePotion(Bonus::BONUS_POTION_FLY);
}

void Avf02::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        const Steering::Pass pass = steering.pass(*this, target_.x, target_.y, traits_.farDistance);
        if (pass == Steering::Pass::Reached) {
            arrive();
            return;
        }
        if (pass == Steering::Pass::Far) {
            setSpeed(traits_.cruiseSpeed);
            // A fly on its way out stays on its way out.
            target(liveMode == LiveModes::ESCAPING ? getDirectOutTarget() : innerTarget());
            return;
        }
        setScale(scaleY() + (target_.scaleTo - scaleY()) / 10);
    } else if (liveMode == LiveModes::SLEEPING) {
        if (sleepStep()) return;
    } else if (liveMode == LiveModes::FEEDING) {
        feed();
        if (liveMode != LiveModes::FEEDING) return;
    }
    ++t;
}

void Avf02::arrive() {
    if (target_.toOut) {
        dead();
        return;
    }
    if (target_.toAttack) {
        if (!protectedSteped && spendPotion()) {
            protectedSteped = true;
            escapeOut();
        } else if (frogStunned()) {
            target(innerTarget());
        } else {
            setModeFeeding();
        }
        return;
    }
    if (attackToCounter > traits_.attackAfter) {
        target(frogStunned() ? innerTarget() : attackTarget());
        return;
    }
    if (steering.speed != kDashSpeed) ++attackToCounter;
    setSpeed(traits_.cruiseSpeed);
    target(innerTarget());
}

void Avf02::setModeFeeding() {
    stopSound(traits_.flightSound);
    setX(target_.x);
    setY(target_.y);
    feedCounter = 0;
    feedDamageCounter = 0;
    gameLayer->makeFrogStupor(kStun);
    liveMode = LiveModes::FEEDING;
    showClip(feedingMc, flyingMc);
}

void Avf02::feed() {
    if (++feedCounter <= kDrinkEvery) return;
    feedCounter = 0;
    if (++feedDamageCounter > 3) {
        escapeOut();
        return;
    }
    playFx(SoundList::FX_FLY_02_INSECTING, 0);
    gameLayer->removeMark(traits_.drinkCost);
}

void Avf02::escapeOut() {
    if (traits_.flightSoundOnLeave) {
        playFx(traits_.flightSound, 0);
    } else if (liveMode != LiveModes::ESCAPING) {
        stopSound(traits_.flightSound);
    }
    liveMode = LiveModes::ESCAPING;
    target(getDirectOutTarget());
    steering.speed = kDashSpeed;
}

void Avf02::dead() {
    stopSound(traits_.flightSound);
    fallAsleep();
    console("dead", *this);
}

void Avf02::toEscape() {
    if (liveMode == LiveModes::SLEEPING || liveMode.empty()) return;
    if (steering.speed == kDashSpeed) return;
    if (escapeCounter > traits_.dashes) {
        escapeOut();
    } else {
        target(innerTarget(300));
    }
    steering.speed = kDashSpeed;
    ++escapeCounter;
}

bool Avf02::canCatchMe() { return liveMode == LiveModes::FLYING; }

std::shared_ptr<display::Texture> Avf02::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly02dead"); }

std::shared_ptr<display::Texture> Avf02B::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly02bdead"); }

void Avf02::addToJugler() {
    display::Stage* onStage = gameLayer->stage();
    if (!onStage) onStage = stage();
    if (onStage) onStage->juggler().add(flyingMc);
}

void Avf02::pause() { flyingMc->pause(); }

void Avf02::resume() { flyingMc->play(); }
