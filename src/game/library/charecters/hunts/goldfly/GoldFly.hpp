#pragma once
#include <memory>

#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/Heading.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// The bonus carrier: it sleeps off screen, is born on one spawn line and crosses the scene
// on a straight heading toward the other, and sleeps again once it has been seen and left
// the visible area. At its birth it takes a bonus of the part's list while no other
// carrier holds one. Worth 10; a touch that does not catch it sends it off at speed 50.
class GoldFly : public HuntChar {
public:
    GoldFly(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "GoldFly"; }

    const FlyingTarget& target() const { return target_; }
    // Faces the fly toward the point and sets the heading for the whole flight.
    void target(const FlyingTarget& value);

    void update() override;
    void dead() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 10; }
    using HuntChar::mark;

    std::shared_ptr<display::MovieClip> flyingMc;
    RandomIntGap birthGab;
    bool inside = false;  // the fly has met the visible area since its birth
    double speed() const { return heading_.speed; }
    double frotation() const { return heading_.frotation; }

private:
    CGameScreenLevelLayer* gameLayer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    FlyingTarget target_;
    Heading heading_{0, 5};
};
