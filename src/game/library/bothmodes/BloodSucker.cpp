/*
 * Runs one blood-sucking fly as a state machine over liveMode. born() starts a flight, update()
 * steers toward target_ and hands a reached point to arrive(), which picks the next point, the
 * dive, the meal or the end of the life. The toOut and toAttack marks of the target decide what an
 * arrival means. Touches come in through toEscape(), and the dash speed itself serves as the sign
 * that a dash is under way.
 */
#include "game/library/bothmodes/BloodSucker.hpp"

#include <array>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/bothmodes/BloodSuckerTargets.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

namespace {
// The art of each kind, in the order of BloodSuckerTraits::Art.
const std::array<std::string, 2> kAtlases = {AssetsENUM::AV02, AssetsENUM::AV02B};
const std::array<std::string, 2> kFlyingClips = {"av02flying", "av02bflying"};
const std::array<std::string, 2> kFeedingClips = {"av02feeding", "av02Bfeeding"};
const std::array<std::string, 2> kCapturedPictures = {"fly02dead", "fly02bdead"};
}  // namespace

// traits_ is a reference, so the traits handed in must outlive the fly. One art index picks the
// atlas, both clips and the captured picture, which keeps the four tables in step.
template <class Base, class Layer>
BloodSucker<Base, Layer>::BloodSucker(Layer& game, RandomIntGap birthGab, const Traits& traits)
    : Base(game), game_(&game), traits_(traits) {
    this->charID = traits_.charID;
    this->setBirthGap(birthGab);
    const std::size_t art = std::size_t(traits_.art);
    if (const auto& assets = KLG::assetMan()) flyAtlas = assets->getTextureAtlas(kAtlases[art]);
    flyingMc = this->addClip(flyAtlas.get(), kFlyingClips[art], 25);
    feedingMc = this->addClip(flyAtlas.get(), kFeedingClips[art], 25);
    feedingMc->setVisible(false);
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::target(const FreeTarget& value) {
    this->faceToward(value.x, *flyingMc);
    target_ = value;
    this->t = 0;
}

// The margin is cut from a copy, so displayArea stays whole: a 600-high area with a margin of 100
// offers Steering only the upper 500.
template <class Base, class Layer>
FreeTarget BloodSucker<Base, Layer>::innerTarget(double minDistance) const {
    display::Rectangle area = game_->displayArea;
    area.height -= traits_.bottomMargin;
    return BloodSuckerTargets::sized(Steering::innerTarget(area, *this, minDistance));
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::born() {
    // The first point is reckoned from where the fly slept, and it faces by that place.
    target(innerTarget());
    this->placeOnBornLine();
    attackToCounter = 0;
    escapeCounter = 0;
    protectedSteped = false;
    // Besides setting the pace, this replaces a dash speed left from the last life, which would
    // make toEscape() ignore touches.
    steering.drawSpeed(traits_.birthSpeed);
    this->showClip(flyingMc, feedingMc);
    this->setVisible(true);
    this->t = 0;
    this->bonusName.clear();
    this->liveMode = LiveModes::FLYING;
    this->playFx(traits_.flightSound, traits_.flightLoops);
}

// A pass that reaches its point or finds it too far returns early, with neither the size eased nor
// t advanced. The easing closes a tenth of the gap per pass: from 1 toward 0.6 it gives 0.96, then
// 0.924.
template <class Base, class Layer>
void BloodSucker<Base, Layer>::update() {
    const std::string& mode = this->liveMode;
    if (mode == LiveModes::FLYING || mode == LiveModes::ESCAPING) {
        const Steering::Pass pass = steering.pass(*this, target_.x, target_.y, traits_.farDistance);
        if (pass == Steering::Pass::Reached) {
            arrive();
            return;
        }
        if (pass == Steering::Pass::Far) {
            steering.drawSpeed(traits_.cruiseSpeed);
            // The mode is left as it was, so an escaping fly stays uncatchable even when it is
            // given an inner point.
            target(mode == LiveModes::ESCAPING && traits_.keepsWayOut ? this->getDirectOutTarget() : innerTarget());
            return;
        }
        // The size eases toward the point's.
        this->setScale(this->scaleY() + (target_.scaleTo - this->scaleY()) / 10);
    } else if (mode == LiveModes::SLEEPING) {
        if (this->sleepStep()) return;
    } else if (mode == LiveModes::FEEDING) {
        feed();
        // The meal's end goes through escapeOut(), whose target() has just zeroed t; returning
        // here keeps it at zero.
        if (this->liveMode != LiveModes::FEEDING) return;
    }
    ++this->t;
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::arrive() {
    if (target_.toOut) {
        dead();
        return;
    }
    if (target_.toAttack) {
        // The flag is tested first, so once a potion has driven the fly off, no second one is
        // asked for in the same life.
        if (!protectedSteped && game_->spendPotion(Bonus::BONUS_POTION_FLY)) {
            protectedSteped = true;
            escapeOut();
        } else if (game_->frogStunned()) {
            // attackToCounter is not reset, so the next wandering point reached leads to another
            // try at the head.
            target(innerTarget());
        } else {
            setModeFeeding();
        }
        return;
    }
    // With attackAfter at 6, seven counted arrivals bring the count to 7 and the eighth starts the
    // dive.
    if (attackToCounter > traits_.attackAfter) {
        // It tries again at its next point while the frog is stunned.
        target(game_->frogStunned() ? innerTarget() : BloodSuckerTargets::head(*game_));
        return;
    }
    // An arrival that ends a dash is not counted, so scaring the fly delays its dive. The test
    // must come before drawSpeed() overwrites the dash speed.
    if (steering.speed != kDashSpeed) ++attackToCounter;
    steering.drawSpeed(traits_.cruiseSpeed);
    target(innerTarget());
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::setModeFeeding() {
    if (traits_.quietWhileFeeding) this->stopSound(traits_.flightSound);
    this->setX(target_.x);
    this->setY(target_.y);
    feedCounter = 0;
    feedDamageCounter = 0;
    game_->makeFrogStupor(kStun);
    this->liveMode = LiveModes::FEEDING;
    this->showClip(feedingMc, flyingMc);
}

// With kDrinkEvery at 30 the count fires on every 31st feeding pass: drinks fall on passes 31, 62
// and 93, and pass 124 sends the fly out. At the default cost of 20 a full meal takes 60 points.
template <class Base, class Layer>
void BloodSucker<Base, Layer>::feed() {
    if (++feedCounter <= kDrinkEvery) return;
    feedCounter = 0;
    if (++feedDamageCounter > 3) {
        escapeOut();
        return;
    }
    if (!traits_.drinkSound.empty()) this->playFx(traits_.drinkSound, 0);
    game_->removeMark(traits_.drinkCost);
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::escapeOut() {
    if (this->liveMode == LiveModes::SLEEPING) return;
    // Settled before liveMode changes, because StopFlight needs to know whether the fly was
    // escaping already.
    switch (traits_.leaveSound) {
        case Traits::LeaveSound::ReplayFlight: this->playFx(traits_.flightSound, 0); break;
        case Traits::LeaveSound::StopFlight:
            if (this->liveMode != LiveModes::ESCAPING) this->stopSound(traits_.flightSound);
            break;
        case Traits::LeaveSound::None: break;
    }
    this->liveMode = LiveModes::ESCAPING;
    target(this->getDirectOutTarget());
    steering.speed = kDashSpeed;
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::dead() {
    this->stopSound(traits_.flightSound);
    this->liveMode = LiveModes::SLEEPING;
    // The mode is already SLEEPING when the base decides how the life ends; on true the fly is not
    // touched again.
    if (this->sleepOrLeave()) return;
    console("dead", *this);
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::toEscape() {
    if (this->liveMode == LiveModes::SLEEPING || this->liveMode.empty()) return;
    // One dash at a time: further touches do nothing until a new speed is drawn.
    if (steering.speed == kDashSpeed) return;
    // With dashes at 1, the first two touches find 0 and 1 and cause dashes; the third finds 2 and
    // sends the fly out.
    if (escapeCounter > traits_.dashes) {
        escapeOut();
    } else {
        target(innerTarget(300));
    }
    steering.speed = kDashSpeed;
    ++escapeCounter;
}

template <class Base, class Layer>
bool BloodSucker<Base, Layer>::canCatchMe() {
    return this->liveMode == LiveModes::FLYING;
}

template <class Base, class Layer>
std::shared_ptr<display::Texture> BloodSucker<Base, Layer>::getCapturedTexture() {
    return this->pictureOf(flyAtlas.get(), kCapturedPictures[std::size_t(traits_.art)]);
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::pause() {
    flyingMc->pause();
}

template <class Base, class Layer>
void BloodSucker<Base, Layer>::resume() {
    flyingMc->play();
}

// The member bodies live in this source file, so another pair of base and layer needs its own line
// here to link.
template class BloodSucker<HuntChar, CGameScreenLevelLayer>;
template class BloodSucker<ArcadeHuntChar, ArcadeGameScreenGameLayer>;
