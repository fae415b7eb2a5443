/*
 * Ties prey to the arcade layer: removal works on that layer's hunts list, and a death ends either
 * in removal or in sleep on the birth line.
 */
#include "game/arcade/library/ArcadeHuntChar.hpp"

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"

ArcadeHuntChar::ArcadeHuntChar(ArcadeGameScreenGameLayer& layer) : HuntChar(layer), game_(&layer) {}

void ArcadeHuntChar::goAndRemove() {
    // Keeps this object alive until the method returns, since removal may drop the last other
    // reference.
    const auto keep = sharedFromThis();
    leaveAfterThisLife(liveMode == LiveModes::SLEEPING);
}

void ArcadeHuntChar::removeAndKill() { removeFromPlay(&game_->hunts); }

bool ArcadeHuntChar::sleepOrLeave() {
    if (dieAfterDead) {
        removeAndKill();
        return true;
    }
    placeOnLine(bornPlaceIndex);
    fallAsleep();
    return false;
}

FreeTarget ArcadeHuntChar::createInnerTarget(double minDistance) const {
    display::Rectangle area = game_->displayArea;
    // Shortens a copy of the area, not the layer's own: a height of 600 becomes 550.
    area.height -= 50;
    return Steering::innerTarget(area, *this, minDistance);
}
