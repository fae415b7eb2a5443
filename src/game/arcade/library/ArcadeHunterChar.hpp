#pragma once
#include <memory>

#include "game/arcade/library/ArcadeChar.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"

class ArcadeGameScreenGameLayer;

// Base of the arcade bee. The arcade's bee crosses, waits where it arrived and stings
// the tongue exactly as the story's bee does, so it is that bee, with the stage's
// request to leave: asleep it goes at once, otherwise at the end of its crossing.
class ArcadeHunterChar : public Hunter01, public ArcadeChar {
public:
    std::string_view className() const override { return "ArcadeHunterChar"; }

    void goAndRemove() override;

protected:
    ArcadeHunterChar(ArcadeGameScreenGameLayer& layer, std::shared_ptr<display::TextureAtlas> flyAtlas,
                     RandomIntGap birthGab);

    ArcadeGameScreenGameLayer& game() const { return *game_; }

    // Out of `updates`, out of the layer's `hunters`, out of the holder with disposal.
    void removeAndKill() override;
    // The end of a crossing (and of a sting that had no crossing to go on with): asleep
    // where it is, shown, with a new wait; taken off the scene instead when marked.
    void dead() override;

private:
    ArcadeGameScreenGameLayer* game_;
};
