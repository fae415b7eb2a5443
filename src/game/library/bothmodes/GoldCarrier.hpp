#pragma once
#include <memory>
#include <string>

#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/motion/Heading.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

// The numbers of one mode's gold fly.
struct GoldCarrierTraits {
    std::string charID;            // none in the story
    double clipFps = 25;
    bool turnsWholeFly = false;    // the whole fly faces its way, not only its clip
    double restingSpeed = 5;       // the heading's speed before the first birth
    RandomIntGap birthSpeed{7, 11};  // units per pass, drawn at each birth
};

// The bonus carrier of both modes: it sleeps off screen, is born on one spawn line and
// crosses the scene on a straight heading toward another, and sleeps again once it has
// been seen and left the visible area. At its birth it takes a bonus of the record's list
// while no other carrier holds one, and gives it back when it goes. Worth 10; a touch
// that does not catch it sends it off at speed 50 (the mode decides what the escape that
// starts costs). `Base` is the mode's prey base and `Layer` its play layer.
template <class Base, class Layer>
class GoldCarrier : public Base {
public:
    using Traits = GoldCarrierTraits;

    const FlyingTarget& target() const { return target_; }
    // Faces the fly toward the point and sets the heading for the whole flight.
    void target(const FlyingTarget& value);

    void update() override;
    void born() override;
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 10; }
    using Base::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    bool inside = false;  // the fly has met the visible area during this flight
    Heading heading;      // frotation and speed, in units per pass
    double speed() const { return heading.speed; }
    double frotation() const { return heading.frotation; }

protected:
    // Its flight clip and wait; the kind ends its construction.
    GoldCarrier(Layer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab,
                const Traits& traits);

    Layer& game() const { return *game_; }
    // The first touch of a flight that did not catch it, where it is.
    virtual void firstScared() {}

private:
    Layer* game_;
    const Traits& traits_;
    FlyingTarget target_;
};
