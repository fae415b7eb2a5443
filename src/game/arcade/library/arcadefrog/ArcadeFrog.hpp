#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/library/charecters/frogs/FrogBase.hpp"

// The frog at the bottom of the arcade scene: a frog whose stupor counts passes of the
// layer's per-frame list (the layer refuses taps meanwhile), whose sting lasts 50 of
// them, and which keeps its pose in `liveMode`. It is not a member of the character
// holder.
class ArcadeFrog : public FrogBase {
public:
    ArcadeFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, GameLayer& partGame);

    std::string_view className() const override { return "ArcadeFrog"; }

    // A sting stuns for this many passes (the flag clears on the second pass after).
    static constexpr int STING_STUPOR = 50;

    // Puts the eating clip on the animation clock; the frog stands.
    void addsToJuggler() override;
    // Eats from the first frame; the head hides until the meal is over.
    void toEat() override;
    // Stands: the meal (if any) is cut short and the head faces up.
    void setStand() override;

    std::string liveMode;  // "stand" or "feeding"

protected:
    void eatingEnded() override;
    int stingStupor() const override { return STING_STUPOR; }
};
