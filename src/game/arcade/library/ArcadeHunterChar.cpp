/*
 * Decides when an arcade bee leaves play for good: a request that finds it asleep acts at once,
 * while a later one is left to dead(), which either removes the bee or lets it sleep again.
 */
#include "game/arcade/library/ArcadeHunterChar.hpp"

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"

ArcadeHunterChar::ArcadeHunterChar(ArcadeGameScreenGameLayer& layer, std::shared_ptr<display::TextureAtlas> flyAtlas,
                                   RandomIntGap birthGab)
    : Hunter01(layer, std::move(flyAtlas), birthGab), game_(&layer) {}

void ArcadeHunterChar::goAndRemove() {
    // Keeps the bee alive until the call returns, even if its removal drops the other references.
    const auto keep = sharedFromThis();
    leaveAfterThisLife(liveMode == LiveModes::SLEEPING);
}

void ArcadeHunterChar::removeAndKill() { removeFromPlay(&game_->hunters); }

void ArcadeHunterChar::dead() {
    stopSound(SoundList::FX_BEE_FLYING);
    if (dieAfterDead) {
        removeAndKill();
        return;
    }
    fallAsleep(false);
}
