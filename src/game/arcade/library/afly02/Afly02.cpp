#include "game/arcade/library/afly02/Afly02.hpp"

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/avf02/BloodSuckerTargets.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/utilities/Math2.hpp"

Afly02::Afly02(ArcadeGameScreenGameLayer& game, RandomIntGap birthGab) : ArcadeHuntChar(game) {
    charID = "afly02";
    setBirthGap(birthGab);
    if (const auto& assets = KLG::assetMan()) flyAtlas = assets->getTextureAtlas(AssetsENUM::AV02);
    flyingMc = addClip(flyAtlas.get(), "av02flying", 25);
    feedingMc = addClip(flyAtlas.get(), "av02feeding", 25);
    feedingMc->setVisible(false);
    if (display::Stage* onStage = game.stage()) onStage->juggler().add(flyingMc);
    dead();
}

void Afly02::target(const FreeTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
    t = 0;
}

FreeTarget Afly02::innerTarget(double minDistance) const {
    return BloodSuckerTargets::sized(createInnerTarget(minDistance));
}

FreeTarget Afly02::attackTarget() const { return BloodSuckerTargets::head(game()); }

void Afly02::born() {
    // The first point is reckoned from where the fly slept, and it faces by that place.
    target(innerTarget());
    placeOnBornLine();
    attackToCounter = 0;
    escapeCounter = 0;
    protectedSteped = false;
    steering.speed = int(Math2::randomNumberRange(17, 24));
    showClip(flyingMc, feedingMc);
    setVisible(true);
    t = 0;
    bonusName.clear();
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_FLY_02_FLYING, 50);
}

bool Afly02::frogStunned() const { return game().frog && game().frog->damaged; }

void Afly02::cruise() {
    steering.speed = int(Math2::randomNumberRange(10, 15));
    target(innerTarget());
}

void Afly02::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        const Steering::Pass pass = steering.pass(*this, target_.x, target_.y, kFarDistance);
        if (pass == Steering::Pass::Reached) {
            arrive();
            return;
        }
        if (pass == Steering::Pass::Far) {
            cruise();
            return;
        }
        // The size eases toward the point's.
        setScaleY(scaleY() + (target_.scaleTo - scaleX()) / 10);
        setScaleX(scaleY());
    } else if (liveMode == LiveModes::SLEEPING) {
        if (sleepStep()) return;
    } else if (liveMode == LiveModes::FEEDING) {
        feed();
        if (liveMode != LiveModes::FEEDING) return;
    }
    ++t;
}

void Afly02::arrive() {
    if (target_.toOut) {
        dead();
        return;
    }
    if (target_.toAttack) {
        const auto menu = game().playMenu.lock();
        if (!protectedSteped && menu && menu->removePotion(Bonus::BONUS_POTION_FLY)) {
            protectedSteped = true;
            escapeOut();
        } else if (frogStunned()) {
            target(innerTarget());
        } else {
            setModeFeeding();
        }
        return;
    }
    if (attackToCounter > 6) {
        // It tries again at its next point while the frog is stunned.
        target(frogStunned() ? innerTarget() : attackTarget());
        return;
    }
    if (steering.speed != kDashSpeed) ++attackToCounter;
    cruise();
}

void Afly02::setModeFeeding() {
    setX(target_.x);
    setY(target_.y);
    feedCounter = 0;
    feedDamageCounter = 0;
    game().makeFrogStupor(kStupor);
    liveMode = LiveModes::FEEDING;
    showClip(feedingMc, flyingMc);
}

void Afly02::feed() {
    if (++feedCounter <= kDrinkEvery) return;
    feedCounter = 0;
    if (++feedDamageCounter > 3) {
        escapeOut();
        return;
    }
    game().removeMark(kDrain);
}

void Afly02::escapeOut() {
    if (liveMode == LiveModes::SLEEPING) return;
    liveMode = LiveModes::ESCAPING;
    target(getDirectOutTarget());
    steering.speed = kDashSpeed;
}

void Afly02::dead() {
    stopSound(SoundList::FX_FLY_02_FLYING);
    liveMode = LiveModes::SLEEPING;
    if (sleepOrLeave()) return;
    console("dead", *this);
}

void Afly02::toEscape() {
    if (liveMode == LiveModes::SLEEPING || steering.speed == kDashSpeed) return;
    if (escapeCounter > 2) {
        escapeOut();
        return;
    }
    target(innerTarget(300));
    steering.speed = kDashSpeed;
    ++escapeCounter;
}

bool Afly02::canCatchMe() { return liveMode == LiveModes::FLYING; }

std::shared_ptr<display::Texture> Afly02::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly02dead"); }

void Afly02::pause() { flyingMc->pause(); }

void Afly02::resume() { flyingMc->play(); }
