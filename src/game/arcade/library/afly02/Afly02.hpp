#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

// The arcade's blood-sucking fly: it wanders the visible scene by steering between
// random points and after eight of them dives at the frog's head. There a fly potion
// drives it off; otherwise it stuns the frog and drains 30 points three times before it
// leaves. Worth 40 caught while it flies (dashes included). A touch that misses makes it
// dash away, and after three dashes the next touch sends it out. It never costs a life.
class Afly02 : public ArcadeHuntChar {
public:
    Afly02(ArcadeGameScreenGameLayer& game, RandomIntGap birthGab);

    std::string_view className() const override { return "Afly02"; }

    const FreeTarget& target() const { return target_; }
    // Turns the flight clip toward the point; the count starts again.
    void target(const FreeTarget& value);
    // Out through a spawn line at speed 50 (nothing while asleep).
    void escapeOut();

    void update() override;
    void born() override;
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 40; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    // Only the flight clip stops with the game: a meal goes on showing.
    void pause() override;
    void resume() override;

    static constexpr int kDashSpeed = 50;
    static constexpr int kStupor = 100;
    static constexpr int kDrinkEvery = 30;  // a drain when the feeding count passes this
    static constexpr int kDrain = 30;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::MovieClip> feedingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    int feedCounter = 0;
    int feedDamageCounter = 0;
    int escapeCounter = 0;
    bool protectedSteped = false;
    int attackToCounter = 0;
    Steering steering;  // frotation (kept from life to life) and speed
    int speed() const { return int(steering.speed); }

private:
    FreeTarget innerTarget(double minDistance = 60) const;
    FreeTarget attackTarget() const;
    void cruise();
    void arrive();
    void setModeFeeding();
    void feed();
    bool frogStunned() const;

    FreeTarget target_;
};
