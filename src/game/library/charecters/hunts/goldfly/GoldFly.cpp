/*
 * Sets up the story's gold fly by passing a fixed set of traits to GoldCarrier and then calling
 * dead().
 */
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"

#include <utility>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

const GoldFly::Traits& GoldFly::traits() {
    // Built on the first call and kept, so the reference given to the base stays valid.
    static const Traits traits{
        .charID = "", .clipFps = 25, .turnsWholeFly = false, .restingSpeed = 5, .birthSpeed = {7, 11}};
    return traits;
}

GoldFly::GoldFly(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab_)
    : GoldCarrier(game, std::move(flyAtlas), birthGab_, traits()), birthGab(birthGab_) {
    dead();
}
