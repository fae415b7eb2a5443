/*
 * Supplies the arcade's numbers for a split piece, while the shared template does the flying.
 */
#include "game/arcade/library/afly04/Afly04_part.hpp"

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"

// Filled on the first call; the pieces all share this one constant table, so none may carry values
// of its own in it.
const Afly04_part::Traits& Afly04_part::traits() {
    static const Traits traits{.mark = 35,
                               .birthSpeed = {17, 24},
                               .arriveSpeed = {10, 15},
                               .farSpeed = {10, 15},
                               .bottomMargin = 50,
                               .keepsWayOut = false};
    return traits;
}

Afly04_part::Afly04_part(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas)
    : SplitPiece(game, std::move(flyAtlas), traits()) {}
