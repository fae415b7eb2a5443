#include "game/arcade/library/ArcadeHuntChar.hpp"

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"

ArcadeHuntChar::ArcadeHuntChar(ArcadeGameScreenGameLayer& layer) : HuntChar(layer), game_(&layer) {}

void ArcadeHuntChar::goAndRemove() {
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
    area.height -= 50;
    const display::Point p = Steering::innerPoint(area, *this, minDistance);
    FreeTarget point(p.x, p.y);
    point.inner = true;
    return point;
}

FreeTarget ArcadeHuntChar::getDirectOutTarget() const {
    const FlyingTarget p = getDirectTarget(true);
    FreeTarget point(p.x, p.y);
    point.toOut = true;
    return point;
}

ArcadeHuntChar::SteerPass ArcadeHuntChar::steerPass(Steering& steering, const FreeTarget& target) {
    const double d = Steering::distance(*this, target.x, target.y);
    if (d / 2 < steering.speed) return SteerPass::Reached;
    if (d > kFarDistance) return SteerPass::Far;
    steering.steer(*this, target.x, target.y, d);
    return SteerPass::Moved;
}
