/*
 * Gives the shared split piece the numbers of the story's kind.
 */
#include "game/library/charecters/avf03/Avf03_part.hpp"

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

// Static, because the constructor calls it for the base's argument before any part of the piece
// itself has been built.
const Avf03_part::Traits& Avf03_part::traits() {
    static const Traits traits{.mark = 40,
                               .birthSpeed = {6, 11},
                               .arriveSpeed = {6, 11},
                               .farSpeed = {9, 13},
                               .bottomMargin = 100,
                               .keepsWayOut = true};
    return traits;
}

Avf03_part::Avf03_part(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas)
    : SplitPiece(game, std::move(flyAtlas), traits()) {}
