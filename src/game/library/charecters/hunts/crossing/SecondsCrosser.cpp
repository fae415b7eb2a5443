/*
 * Drives a fly from birth to sleep on a flight curve that is timed in seconds. A kind's birth
 * calls bornOnLine, crossToOtherLine and setOffFlying in turn; update then places the fly on the
 * curve, lets the kind add its own work and advances the time, until flightStep finds an arrival
 * and calls dead(). A scare swaps in a new curve through fleeFromHere, and update runs it in the
 * same way.
 */
#include "game/library/charecters/hunts/crossing/SecondsCrosser.hpp"

#include <cmath>

#include "KLG.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

SecondsCrosser::SecondsCrosser(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_,
                               RandomIntGap birthGab, RandomIntGap crossing, bool roundedStep)
    : HuntChar(game),
      timeupper(timeStep(roundedStep)),
      directFlyingDuration(crossing),
      gameLayer(&game),
      flyAtlas(std::move(flyAtlas_)) {
    setBirthGap(birthGab);
}

double SecondsCrosser::timeStep(bool roundedToHundredths) {
    const double step = 1.0 / KLG::fps();
    return roundedToHundredths ? std::round(step * 100) / 100 : step;
}

void SecondsCrosser::target(const FlyingTarget& value) {
    faceToward(value.x, turned());
    flight.aimAt(value.x, value.y);
    target_ = value;
}

void SecondsCrosser::bornOnLine() {
    placeOnBornLine();
    flight.startFrom(x(), y());
}

void SecondsCrosser::crossToOtherLine() {
    target(getDirectTarget());
    flight.duration = directFlyingDuration.getRndValue();
    flight.easing = EaseMove::linearTween;
}

void SecondsCrosser::fleeFromHere() {
    flight.easing = EaseMove::circEaseOut;
    // The start moves here before target() aims, so the new curve leaves from the fly's present
    // place and not from the old spawn line.
    flight.startFrom(x(), y());
    target(getDirectTarget(true));
    flight.duration = escapingDuration.getRndValue();
}

bool SecondsCrosser::flightStep() {
    const display::Point at = flight.position();
    setX(at.x);
    setY(at.y);
    if (!arrivedAt(target_.x, target_.y) && !flight.timeUp()) return false;
    dead();
    return true;
}

void SecondsCrosser::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        if (flightStep()) return;
        inFlight();
    } else {
        sleepStep();
    }
    everyUpdate();
    // Advanced after the move, so each position uses the time reached by the updates before it; at
    // 0.02 a step, three seconds take about 150 updates.
    flight.advance(timeupper);
    ++t;
}

void SecondsCrosser::setOffFlying(display::MovieClip& clip, const std::string& sound, int loops) {
    clip.setCurrentFrame(0);
    clip.play();
    setVisible(true);
    t = 0;
    liveMode = LiveModes::FLYING;
    playFx(sound, loops);
}

void SecondsCrosser::sleepAgain(const std::string& sound) {
    stopSound(sound);
    flight.mt = 0;
    fallAsleep();
}
