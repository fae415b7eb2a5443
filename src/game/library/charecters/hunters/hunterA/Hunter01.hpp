#pragma once
#include <memory>
#include <optional>

#include "game/core/play/CharecterSpeed.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

// The bee. It waits off screen, is born on one spawn line and crosses to another with a
// linear ease that starts slowly; a tongue that meets it gets the frog stung: the bee
// jumps beside the tongue tip, plays its sting once and flies on toward the same point,
// silently. Until its first birth it waits unseen at the layer's origin, which a screen
// may show; asleep after a crossing it waits shown where the crossing ended.
class Hunter01 : public HunterCharecter {
public:
    Hunter01(GameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Hunter01"; }

    // None until the first birth.
    const std::optional<FlyingTarget>& target() const { return target_; }
    // Turns the flight clip toward the point and starts the crossing's count again.
    void target(const FlyingTarget& value);

    void born() override;
    void update() override;
    void sting(const display::Rectangle& area) override;
    void dispose() override;

    RandomIntGap birthGab;
    CharecterSpeed directFlyingSpeed{3000, 5000};
    std::shared_ptr<display::MovieClip> flyingMC;
    std::shared_ptr<display::MovieClip> stingingMC;
    double speed = 0;  // ease constant of the crossing, 3000 to 4999

private:
    // Asleep again where the crossing ended.
    void dead() override;
    void onStingComplete();

    std::optional<FlyingTarget> target_;
    std::optional<display::ListenerId> stingListener_;
};
