/*
 * Hands the base layer a newly made record and the roster of part B1.
 */
#include "game/levels/levelb/part1/LevelBPartA.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part1/LevelPartData.hpp"

namespace levelb::part1 {

// After the prey rows come the gold flies, then the bees, here one of each.
LevelBPartA::LevelBPartA()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 3}}, 1, 1, RandomIntGap(300, 600))) {}

}  // namespace levelb::part1
