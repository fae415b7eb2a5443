/*
 * Creates the record and roster of part B9 for the base layer.
 */
#include "game/levels/levelb/part9/LevelBPartK.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part9/LevelPartData.hpp"

namespace levelb::part9 {

// With a single prey row both pairs of braces still count: the inner one makes the row, the outer
// one the list.
LevelBPartK::LevelBPartK()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02, 3, RandomIntGap(10, 600)}}, 1, 3, RandomIntGap(50, 1000))) {}

}  // namespace levelb::part9
