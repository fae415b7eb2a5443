#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/motion/Heading.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

// The arcade's bonus carrier: born on a spawn line, it flies straight toward the other
// and sleeps once it has been seen and left the visible area. At its birth it takes a
// bonus of the level's list while no other carrier holds one. Worth 10; a touch that
// misses it sends it off at speed 50, and the escape that starts costs a life.
class AGoldFly : public ArcadeHuntChar {
public:
    AGoldFly(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "AGoldFly"; }

    const FlyingTarget& target() const { return target_; }
    // Faces the fly toward the point and sets the heading for the whole flight.
    void target(const FlyingTarget& value);

    void update() override;
    void born() override;
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 10; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    bool inside = false;  // the fly has met the visible area during this flight
    Heading heading;      // frotation and speed, in units per pass

private:
    FlyingTarget target_;
};
