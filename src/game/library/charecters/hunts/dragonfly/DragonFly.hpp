#pragma once
#include <memory>

#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/TimedFlight.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// The dragonfly, a prey that hunts other prey: it crosses between spawn lines in a fixed
// number of updates, bobbing on the millisecond clock; while wholly inside the visible
// area it looks ahead for a flying prey, chases it, takes it (the prey sleeps without a
// score) and flees carrying its picture. The frog can catch it while it crosses or chases;
// touched without being caught, it flees.
class DragonFly : public HuntChar {
public:
    DragonFly(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "DragonFly"; }

    const FlyingTarget& target() const { return target_; }
    // Turns the dragonfly toward the point and aims the flight from its start point at it.
    void target(const FlyingTarget& value);

    void update() override;
    void dead() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 20; }
    using HuntChar::mark;

    // The prey being chased; none when it has left play.
    std::shared_ptr<HuntChar> targetFly() const;

    std::shared_ptr<display::Sprite> huntedFlyHolder;
    std::shared_ptr<display::MovieClip> flyingMc;
    RandomIntGap directFlyingDuration{140, 160};
    RandomIntGap escapingDuration{70, 85};
    TimedFlight flight;  // start, offset, mt, duration and easing of the present movement
    double onY = 0;
    int moveAmlitude = 0;
    double targetFlyP = 0;

    static constexpr int kChaseDuration = 80;

private:
    void dedectHuntFly();
    void chase();
    bool quarryFlying(const std::shared_ptr<HuntChar>& quarry) const;
    // The host's millisecond clock (StageClock).
    double clockMs() const;

    CGameScreenLevelLayer* gameLayer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    FlyingTarget target_;
    // Weak: a quarry that removes itself from play (a split piece) is never touched again.
    std::weak_ptr<HuntChar> targetFly_;
};
