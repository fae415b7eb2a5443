/*
 * Supplies the base layer with the record and roster of part B7.
 */
#include "game/levels/levelb/part7/LevelBPartG.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part7/LevelPartData.hpp"

namespace levelb::part7 {

// The roster arguments equal those of LevelBPartF, so a change meant for both parts has to be made
// in both constructors.
LevelBPartG::LevelBPartG()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2}, {PreyKind::Avf02, 2, RandomIntGap(100, 400)}}, 1, 2, RandomIntGap(200, 1000))) {}

}  // namespace levelb::part7
