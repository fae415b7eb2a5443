/*
 * Passes the record and roster of part B8 to the base layer.
 */
#include "game/levels/levelb/part8/LevelBPartH.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part8/LevelPartData.hpp"

namespace levelb::part8 {

// Against B7, Avf02 goes from 2 to 3 with a wider gap, 20 to 600, and the bees' gap starts at 100,
// not 200.
LevelBPartH::LevelBPartH()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2}, {PreyKind::Avf02, 3, RandomIntGap(20, 600)}}, 1, 2, RandomIntGap(100, 1000))) {}

}  // namespace levelb::part8
