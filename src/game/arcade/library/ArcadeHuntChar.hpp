#pragma once
#include "game/arcade/library/ArcadeChar.hpp"
#include "game/core/play/target/FreeTarget.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/Steering.hpp"

class ArcadeGameScreenGameLayer;

// Base of every arcade fly, piece and fruit: the story prey's fields and slots (mark,
// bonusName, canCatchMe, toEscape, getCapturedTexture, the cycle of the character base),
// the stage's request to leave, and the rules the arcade's flies share: the sleep that
// becomes a removal once marked, and the steering targets inside the visible area.
class ArcadeHuntChar : public HuntChar, public ArcadeChar {
public:
    std::string_view className() const override { return "ArcadeHuntChar"; }

    // Asleep: off the scene now. Otherwise marked: the next dead() removes it.
    void goAndRemove() override;

protected:
    explicit ArcadeHuntChar(ArcadeGameScreenGameLayer& layer);

    ArcadeGameScreenGameLayer& game() const { return *game_; }

    // Out of `updates`, out of the layer's `hunts`, out of the holder with disposal.
    void removeAndKill() override;
    // The end of a life: taken off the scene when marked (true); otherwise asleep, hidden,
    // on a point of its birth line, with a new wait (false).
    bool sleepOrLeave();

    // A point of the visible area (its lowest 50 units left out) at least minDistance
    // from the character, drawn again while nearer.
    FreeTarget createInnerTarget(double minDistance = 60) const;

    // A steering kind beyond this distance from its point takes a new one.
    static constexpr double kFarDistance = 2000;

private:
    ArcadeGameScreenGameLayer* game_;
};
