#pragma once
#include <functional>
#include <memory>

#include "game/library/charecters/frogs/FrogBase.hpp"

class CGameScreenLevelLayer;

// The player's frog at the bottom of a story part: a frog whose stupor counts frames of
// the part's loop, whose sting lasts 200 of them, and which runs the part's start hook
// when the part starts. The green and the dark frog differ only in the atlas passed in.
class GreenFrog : public FrogBase {
public:
    GreenFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, CGameScreenLevelLayer& part);

    std::string_view className() const override { return "GreenFrog"; }

    // Puts the eating clip on the animation clock, then runs the part's `started`.
    void addsToJuggler() override;
    // The head up; a meal in progress plays on.
    void setStand() override;
    // A sting stuns for this many frames.
    static constexpr int STING_STUPOR = 200;

protected:
    int stingStupor() const override { return STING_STUPOR; }

private:
    CGameScreenLevelLayer* part_;
};
