/*
 * Supplies the base layer with the record and roster of part C5.
 */
#include "game/levels/levelc/part5/LevelCPartE.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part5/LevelPartData.hpp"

namespace levelc::part5 {

// This is the roster of C4 without its DragonFly row; the other prey, the two bees and the gaps
// are the same.
LevelCPartE::LevelCPartE()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 1},
                                           {PreyKind::Avf03, 2, RandomIntGap(10, 100)}},
                                          2, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part5
