/*
 * Runs the life of a crossing fly: born() places it, aims it and starts the flight, update()
 * advances the leg, and dead() ends in sleep or removal. toEscape() changes the target, speed and
 * easing that update() reads, so crossing and fleeing share one path.
 */
#include "game/arcade/library/ArcadeCrossingFly.hpp"

#include "KLG.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

// The traits are kept by reference, so the object passed in must outlive the fly.
ArcadeCrossingFly::ArcadeCrossingFly(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas,
                                     RandomIntGap birthGab, const Traits& traits)
    : ArcadeHuntChar(game), flyAtlas(std::move(atlas)), traits_(traits) {
    setBirthGap(birthGab);
}

void ArcadeCrossingFly::target(const FlyingTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
    // Each leg counts from zero; a count carried over would start the new leg part way along its
    // curve.
    t = 0;
}

void ArcadeCrossingFly::born() {
    placeOnBornLine();
    target(getDirectTarget());
    setScale(1);
    bornScale();
    speed = traits_.directFlyingSpeed.getASpeed();
    easing = EaseMove::linearTween;
    setVisible(true);
    flyingMc->setVisible(true);
    flyingMc->stop();
    flyingMc->play();
    liveMode = LiveModes::FLYING;
    t = 0;
    if (traits_.flightFromRandomPoint) {
        stopSound(traits_.flightSound);
        if (const auto& sounds = KLG::soundMan()) sounds->playFx(traits_.flightSound, traits_.flightLoops, true);
    } else {
        playFx(traits_.flightSound, traits_.flightLoops);
    }
}

void ArcadeCrossingFly::update() {
    flyOrSleep([this] { return flyLeg(target_.x, target_.y, speed, easing); });
}

void ArcadeCrossingFly::dead() {
    stopSound(traits_.flightSound);
    sleepOrLeave();
}

void ArcadeCrossingFly::toEscape() {
    // Asleep out of sight, the fly has nothing to flee.
    if (liveMode == LiveModes::SLEEPING) return;
    // Only a true result from firstScare costs a life; the steps below run either way and give the
    // fly a fresh target and escape speed.
    if (firstScare(traits_.flightSound, traits_.escapeSound)) game().removeOneLife({x(), y()});
    liveMode = LiveModes::ESCAPING;
    easing = EaseMove::circEaseOut;
    target(getDirectTarget(true));
    speed = traits_.escapingSpeed.getASpeed();
}

// A sleeping or escaping fly cannot be caught.
bool ArcadeCrossingFly::canCatchMe() { return liveMode == LiveModes::FLYING; }
