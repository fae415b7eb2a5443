/*
 * Gives the shared blood-sucking machine the arcade's numbers and starts its cycle; the flight,
 * the attack and the dashes are run by the base from this table.
 */
#include "game/arcade/library/afly02/Afly02.hpp"

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "platform/display/Stage.hpp"

// Designated initialisers have to follow the order in which Traits declares its fields, so a new
// entry goes in at its declared place, not at the end.
const Afly02::Traits& Afly02::traits() {
    static const Traits traits{.charID = "afly02",
                               .art = Traits::Art::First,
                               .mark = 40,
                               .flightSound = SoundList::FX_FLY_02_FLYING,
                               .flightLoops = 50,
                               .birthSpeed = {17, 24},
                               .cruiseSpeed = {10, 15},
                               .farDistance = kFarDistance,
                               .attackAfter = 6,
                               .drinkCost = kDrain,
                               .drinkSound = "",
                               .quietWhileFeeding = false,
                               .leaveSound = Traits::LeaveSound::None,
                               .dashes = 2,
                               .bottomMargin = 50,
                               .keepsWayOut = false};
    return traits;
}

Afly02::Afly02(ArcadeGameScreenGameLayer& game, RandomIntGap birthGab) : BloodSucker(game, birthGab, traits()) {
    // The clip joins the juggler here only when the layer is already on a stage.
    if (display::Stage* onStage = game.stage()) onStage->juggler().add(flyingMc);
    dead();
}
