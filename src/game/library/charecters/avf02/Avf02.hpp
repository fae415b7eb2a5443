#pragma once
#include <memory>

#include "game/core/play/RandomIntGap.hpp"
#include "game/library/bothmodes/BloodSucker.hpp"
#include "game/library/charecters/HuntChar.hpp"

class CGameScreenLevelLayer;

// The story's blood-sucking fly (the machine both modes share): worth 50, its drinks cost
// 20 each. The second kind differs only by its numbers, art and sounds.
class Avf02 : public BloodSucker<HuntChar, CGameScreenLevelLayer> {
public:
    static const Traits& bloodSucker();

    Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab);

    std::string_view className() const override { return "Avf02"; }

    // Only the flight clip goes on the animation clock.
    void addToJugler() override;

protected:
    // Built with the traits of a kind; it ends its construction asleep and hidden at the
    // layer's origin.
    Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab, const Traits& traits);
};

// The second blood-sucking fly: more points, dearer drinks, quicker to dive, one more dash.
class Avf02B : public Avf02 {
public:
    static const Traits& secondBloodSucker();
    Avf02B(CGameScreenLevelLayer& game, RandomIntGap birthGab);
    std::string_view className() const override { return "Avf02B"; }
};
