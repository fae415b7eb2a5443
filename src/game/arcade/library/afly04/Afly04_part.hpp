#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

// A piece of a split fly, at 0.6 size. It lives once: it wanders to six points of the
// visible area by steering and then flies out through a spawn line, where it is gone. It
// cannot be caught in its first 20 passes; then it is worth 35. A touch that misses it
// sends it out at once. It never costs a life.
class Afly04_part : public ArcadeHuntChar {
public:
    Afly04_part(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas);

    std::string_view className() const override { return "Afly04_part"; }

    const FreeTarget& target() const { return target_; }
    void target(const FreeTarget& value);
    // Out through a spawn line at speed 50.
    void escapeOut();

    void update() override;
    void born() override;
    // Caught or out: off the scene, always.
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 35; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    static constexpr int kImmunePasses = 20;
    static constexpr int kLeaveSpeed = 50;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    int catchCount = 0;       // passes lived to their end
    int attackToCounter = 0;  // points reached
    Steering steering;
    int speed() const { return int(steering.speed); }

private:
    void arrive();
    void cruise();

    FreeTarget target_;
};
