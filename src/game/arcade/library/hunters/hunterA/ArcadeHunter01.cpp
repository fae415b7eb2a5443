#include "game/arcade/library/hunters/hunterA/ArcadeHunter01.hpp"

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"

ArcadeHunter01::ArcadeHunter01(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas,
                               RandomIntGap birthGab)
    : ArcadeHunterChar(game, std::move(flyAtlas), birthGab) {
    // The wait is drawn a second time, and this draw is the one that counts.
    bornTime = drawBornTime();
    addToJugler();
}

void ArcadeHunter01::sting(const display::Rectangle& area) {
    ArcadeHunterChar::sting(area);
    game().removeOneLife({x(), y()});
}
