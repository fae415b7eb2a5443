/*
 * Starts part B2 by giving the base layer its own record and roster.
 */
#include "game/levels/levelb/part2/LevelBPartB.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part2/LevelPartData.hpp"

namespace levelb::part2 {

// In 2, 1 the gold flies come first; swapped with the bees, the counts would still compile.
LevelBPartB::LevelBPartB()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 3}}, 2, 1, RandomIntGap(300, 600))) {}

}  // namespace levelb::part2
