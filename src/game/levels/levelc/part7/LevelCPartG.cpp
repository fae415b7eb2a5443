/*
 * Creates the record and roster of part C7 for the base layer.
 */
#include "game/levels/levelc/part7/LevelCPartG.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part7/LevelPartData.hpp"

namespace levelc::part7 {

// The roster of C6 with a DragonFly row added, at the same count and gap as in C4; the bees do not
// change.
LevelCPartG::LevelCPartG()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf03, 2, RandomIntGap(10, 100)},
                                           {PreyKind::DragonFly, 1, RandomIntGap(10, 800)}},
                                          2, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part7
