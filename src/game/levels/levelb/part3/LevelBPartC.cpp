/*
 * Gives the base layer the record and the two-row roster of part B3.
 */
#include "game/levels/levelb/part3/LevelBPartC.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part3/LevelPartData.hpp"

namespace levelb::part3 {

// The Avf01 row names no gap and keeps its default; the Avf02 row sets 150 to 400.
LevelBPartC::LevelBPartC()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 3}, {PreyKind::Avf02, 1, RandomIntGap(150, 400)}}, 2, 1, RandomIntGap(300, 600))) {}

}  // namespace levelb::part3
