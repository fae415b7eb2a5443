/*
 * Gives the base layer the record and roster of part C8.
 */
#include "game/levels/levelc/part8/LevelCPartH.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part8/LevelPartData.hpp"

namespace levelc::part8 {

// Against C7 an Avf02 row comes in with gap 50 to 200, Avf03 rises from 2 to 3 and the bees from 2
// to 3; the bee gap stays.
LevelCPartH::LevelCPartH()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02, 1, RandomIntGap(50, 200)},
                                           {PreyKind::Avf03, 3, RandomIntGap(10, 100)},
                                           {PreyKind::DragonFly, 1, RandomIntGap(10, 800)}},
                                          3, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part8
