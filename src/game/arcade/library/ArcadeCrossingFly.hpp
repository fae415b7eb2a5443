#pragma once
#include <memory>
#include <string>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/play/CharecterSpeed.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tarnkit/math/EaseMove.hpp"

// A fly that crosses the scene from one spawn line to the other with a frame-counted
// linear ease, sleeps out of sight on its birth line and is born again. A touch that does
// not catch it makes it flee to either line with an easing-out curve, and the escape that
// starts costs the player a life. The kinds differ by their numbers, art and sounds.
class ArcadeCrossingFly : public ArcadeHuntChar {
public:
    struct Traits {
        std::string flightSound;
        int flightLoops = 0;
        bool flightFromRandomPoint = false;  // the flight sound starts at a drawn position
        std::string escapeSound;
        CharecterSpeed directFlyingSpeed;  // crossing ease constant, in passes
        CharecterSpeed escapingSpeed;      // escape ease constant, in passes
        int mark = 0;
    };

    std::string_view className() const override { return "ArcadeCrossingFly"; }

    const FlyingTarget& target() const { return target_; }
    // Turns the flight clip toward the point; the flight's count starts again.
    void target(const FlyingTarget& value);

    void update() override;
    void born() override;
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return traits_.mark; }
    using HuntChar::mark;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    double speed = 1;  // ease constant of the present leg, in passes
    EaseMove::Function easing = EaseMove::linearTween;

protected:
    // The kind's constructor makes the flight clip (and puts it on the clock), then sleeps.
    ArcadeCrossingFly(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas,
                      RandomIntGap birthGab, const Traits& traits);
    // The size of a new crossing; the whole size unless a kind says otherwise.
    virtual void bornScale() {}

private:
    const Traits& traits_;
    FlyingTarget target_;
};
