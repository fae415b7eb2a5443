#pragma once
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/bothmodes/BloodSucker.hpp"

class ArcadeGameScreenGameLayer;

// The arcade's blood-sucking fly (the machine both modes share): after eight points it
// dives at the frog's head and drains 30 points three times. Worth 40; three dashes,
// then the next touch sends it out. It never costs a life.
class Afly02 : public BloodSucker<ArcadeHuntChar, ArcadeGameScreenGameLayer> {
public:
    static const Traits& traits();

    Afly02(ArcadeGameScreenGameLayer& game, RandomIntGap birthGab);

    std::string_view className() const override { return "Afly02"; }

    static constexpr int kStupor = kStun;
    static constexpr int kDrain = 30;
};
