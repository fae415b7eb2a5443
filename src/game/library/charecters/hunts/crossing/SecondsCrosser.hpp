#pragma once
#include <memory>

#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/TimedFlight.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// What the flies that time their flights in seconds share: born on a spawn line, they
// cross in a straight line to another line in a whole number of seconds, and flee to any
// line in one second, eased from where they are; the time advances by one step per
// update. A flight whose time is up has arrived: the fly stands on its point and sleeps,
// whatever its bounds (a fly whose pictures hang off its centre would otherwise miss its
// own arrival box and fly on past the end of the curve).
class SecondsCrosser : public HuntChar {
public:
    const FlyingTarget& target() const { return target_; }
    // Turns the fly toward the point and starts the flight's time again from its start.
    void target(const FlyingTarget& value);

    // In flight: on its curve, asleep on arrival; asleep: born after its wait. The time
    // advances in every update but the one of an arrival.
    void update() override;

    // 1 / frame rate, as it is or rounded to two decimals (0.02 at 60 frames per second).
    static double timeStep(bool roundedToHundredths);

    TimedFlight flight;
    double timeupper;  // seconds added to the flight's time per update
    RandomIntGap escapingDuration{1, 2};
    RandomIntGap directFlyingDuration;

protected:
    SecondsCrosser(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab,
                   RandomIntGap crossing, bool roundedStep);

    // What turns toward the target: the flight clip, or the whole fly.
    virtual display::DisplayObject& turned() = 0;
    // What a kind adds to an update in flight that did not arrive, and to every update.
    virtual void inFlight() {}
    virtual void everyUpdate() {}

    // Placed on a spawn line drawn among all; the flight starts there.
    void bornOnLine();
    // A linear crossing to another line, its length in whole seconds drawn.
    void crossToOtherLine();
    // A circular-out flight of one second from where the fly is to any line.
    void fleeFromHere();
    // The end of a birth: the clip from its first frame, shown, flying, its sound.
    void setOffFlying(display::MovieClip& clip, const std::string& sound, int loops);
    // Asleep where it is, its flying sound stopped.
    void sleepAgain(const std::string& sound);

    CGameScreenLevelLayer* gameLayer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;

private:
    // One step of the present flight: the fly on its curve; on arrival dead() and true.
    bool flightStep();

    FlyingTarget target_;
};
