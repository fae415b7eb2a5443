/*
 * Passes the record and roster of part C6 to the base layer.
 */
#include "game/levels/levelc/part6/LevelCPartF.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part6/LevelPartData.hpp"

namespace levelc::part6 {

// Against C5 the Avf01 row is gone, which leaves a list of one row.
LevelCPartF::LevelCPartF()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf03, 2, RandomIntGap(10, 100)}}, 2, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part6
