/*
 * Starts part C2 by giving the base layer its record and roster.
 */
#include "game/levels/levelc/part2/LevelCPartB.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part2/LevelPartData.hpp"

namespace levelc::part2 {

// Against C1 an Avf03 row is added with a short gap, 10 to 100; the bees and their gap stay as
// they were.
LevelCPartB::LevelCPartB()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2},
                                           {PreyKind::Avf03, 1, RandomIntGap(10, 100)}},
                                          3, RandomIntGap(50, 1100))) {}

}  // namespace levelc::part2
