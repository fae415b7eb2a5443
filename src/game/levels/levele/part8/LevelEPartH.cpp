/*
 * Builds the eighth part's layer, the one with the most prey in the chapter.
 */
#include "game/levels/levele/part8/LevelEPartH.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part8/LevelPartData.hpp"

namespace levele::part8 {

// Eight prey (2 + 4 + 2), the gold fly and two bees make eleven; the Avf02B gap is the seventh
// part's.
LevelEPartH::LevelEPartH()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02B, 2, RandomIntGap(10, 450)},
                                           {PreyKind::Avf06, 4, RandomIntGap(20, 320)},
                                           {PreyKind::DragonFly, 2, RandomIntGap(10, 500)}},
                                          2, FASTER_TONGUE)) {}

}  // namespace levele::part8
