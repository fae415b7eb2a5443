/*
 * Builds the sixth part's layer, with three prey rows on the faster tongue.
 */
#include "game/levels/levele/part6/LevelEPartF.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part6/LevelPartData.hpp"

namespace levele::part6 {

// Seven prey (2 + 3 + 2), the gold fly and two bees make ten; Avf02B's gap now starts at 10 where
// the fifth part had 50.
LevelEPartF::LevelEPartF()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02B, 2, RandomIntGap(10, 350)},
                                           {PreyKind::Avf06, 3, RandomIntGap(20, 320)},
                                           {PreyKind::DragonFly, 2, RandomIntGap(10, 500)}},
                                          2, FASTER_TONGUE)) {}

}  // namespace levele::part6
