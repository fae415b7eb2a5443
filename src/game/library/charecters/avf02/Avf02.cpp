/*
 * Defines the story's two blood-sucking flies as tables of numbers, art and sounds for the machine
 * they share. Each public constructor picks its kind's table and passes it through the protected
 * constructor to BloodSucker, so a kind is tuned here without touching the shared code.
 */
#include "game/library/charecters/avf02/Avf02.hpp"

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "platform/display/Stage.hpp"

// The table is built on the first call and then shared by the flies of this kind, so it must stay
// constant.
const Avf02::Traits& Avf02::bloodSucker() {
    // Designated initialisers have to follow the order in which Traits declares its fields; a new
    // value goes in at its field's place.
    static const Traits traits{.charID = "flytyp2",
                               .art = Traits::Art::First,
                               .mark = 50,
                               .flightSound = SoundList::FX_FLY_02_FLYING,
                               .flightLoops = 50,
                               .birthSpeed = {10, 14},
                               .cruiseSpeed = {10, 14},
                               .farDistance = 1500,
                               .attackAfter = 6,
                               .drinkCost = 20,
                               .drinkSound = SoundList::FX_FLY_02_INSECTING,
                               .quietWhileFeeding = true,
                               .leaveSound = Traits::LeaveSound::ReplayFlight,
                               .dashes = 1,
                               .bottomMargin = 0,
                               .keepsWayOut = true};
    return traits;
}

const Avf02::Traits& Avf02B::secondBloodSucker() {
    static const Traits traits{.charID = "flytyp2",
                               .art = Traits::Art::Second,
                               .mark = 60,
                               .flightSound = SoundList::FX_FLY02B_PLAYING,
                               .flightLoops = 2,
                               .birthSpeed = {10, 15},
                               .cruiseSpeed = {8, 13},
                               .farDistance = 2000,
                               .attackAfter = 4,
                               .drinkCost = 30,
                               .drinkSound = SoundList::FX_FLY_02_INSECTING,
                               .quietWhileFeeding = true,
                               .leaveSound = Traits::LeaveSound::StopFlight,
                               .dashes = 2,
                               .bottomMargin = 0,
                               .keepsWayOut = true};
    return traits;
}

Avf02::Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab) : Avf02(game, birthGab, bloodSucker()) {}

Avf02B::Avf02B(CGameScreenLevelLayer& game, RandomIntGap birthGab) : Avf02(game, birthGab, secondBloodSucker()) {}

Avf02::Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab, const Traits& traits)
    : BloodSucker(game, birthGab, traits) {
    // Avf02B is built through this constructor too, so both kinds begin asleep.
    fallAsleep();
}

// The layer's stage is tried first, then the fly's own. With neither, nothing is added and the
// clip stays off the clock until a later call finds a stage.
void Avf02::addToJugler() {
    display::Stage* onStage = game().stage();
    if (!onStage) onStage = stage();
    if (onStage) onStage->juggler().add(flyingMc);
}
