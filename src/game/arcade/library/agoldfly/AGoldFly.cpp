/*
 * Fits the shared gold carrier to the arcade: it fixes the speeds and clip rate, and charges a
 * life at the fly's present position on the first scare.
 */
#include "game/arcade/library/agoldfly/AGoldFly.hpp"

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"

const AGoldFly::Traits& AGoldFly::traits() {
    static const Traits traits{
        .charID = "flytyp6", .clipFps = 20, .turnsWholeFly = true, .restingSpeed = 2, .birthSpeed = {6, 12}};
    return traits;
}

AGoldFly::AGoldFly(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas, RandomIntGap birthGab)
    : GoldCarrier(game, std::move(atlas), birthGab, traits()) {
    addToJugler();
    dead();
}

void AGoldFly::firstScared() { game().removeOneLife({x(), y()}); }
