/*
 * Sets up part B6 through the base layer, from its record and roster.
 */
#include "game/levels/levelb/part6/LevelBPartF.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part6/LevelPartData.hpp"

namespace levelb::part6 {

// Against B5 there is one more Avf02, its gap starts at 100 instead of 150, and one gold fly
// fewer.
LevelBPartF::LevelBPartF()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2}, {PreyKind::Avf02, 2, RandomIntGap(100, 400)}}, 1, 2, RandomIntGap(200, 1000))) {}

}  // namespace levelb::part6
