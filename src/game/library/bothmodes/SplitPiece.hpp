#pragma once
#include <memory>

#include "game/core/play/RandomIntGap.hpp"
#include "game/core/play/target/FreeTarget.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

// The numbers of one mode's split pieces.
struct SplitPieceTraits {
    int mark = 40;
    RandomIntGap birthSpeed{6, 11};   // drawn at birth (fraction cut)
    RandomIntGap arriveSpeed{6, 11};  // on to the next point after one is reached
    RandomIntGap farSpeed{9, 13};     // a new point after one too far
    double bottomMargin = 100;        // the lowest units of the visible area it never wanders to
    bool keepsWayOut = true;          // on its way out, a point too far sends it out again
};

// A piece of a split fly, both modes': a small steering fly at 0.6 size, born as it is
// made, that wanders through random points of the visible scene and after five of them
// flies out through a spawn line, where it is gone. It cannot be caught in its first 20
// passes; a touch that does not catch it sends it out at once. It never stuns the frog
// and never costs a life. It joins the play itself and takes itself out again when it
// ends (caught, taken, or out of the scene), out of its layer's (`Layer`) prey list.
template <class Base, class Layer>
class SplitPiece : public Base {
public:
    using Traits = SplitPieceTraits;

    const FreeTarget& target() const { return target_; }
    void target(const FreeTarget& value);
    // Out through a spawn line at kLeaveSpeed (nothing while asleep).
    void escapeOut();

    void update() override;
    void born() override;
    // Caught or out: off the scene, always.
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return traits_.mark; }
    using Base::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    static constexpr int kCatchableFrom = 20;
    static constexpr int kImmunePasses = kCatchableFrom;
    static constexpr int kLeaveSpeed = 50;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    int catchCount = 0;       // passes lived to their end
    int attackToCounter = 0;  // points reached
    Steering steering;
    int speed() const { return int(steering.speed); }

protected:
    // Born while it still stands at the layer's origin; the split fly places it afterwards.
    SplitPiece(Layer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, const Traits& traits);

private:
    FreeTarget innerTarget() const;
    void arrive();

    Layer* game_;
    const Traits& traits_;
    FreeTarget target_;
};
