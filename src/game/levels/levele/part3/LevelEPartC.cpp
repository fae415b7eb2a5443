/*
 * Builds the third part's layer, whose roster is the second part's plus a dragonfly row.
 */
#include "game/levels/levele/part3/LevelEPartC.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part3/LevelPartData.hpp"

namespace levele::part3 {

// Five prey (1 + 2 + 2), the gold fly and two bees make eight; this is the last part to pass the
// 60-frame tongue.
LevelEPartC::LevelEPartC()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02, 1, RandomIntGap(50, 250)},
                                           {PreyKind::Avf03, 2, RandomIntGap(25, 120)},
                                           {PreyKind::DragonFly, 2, RandomIntGap(10, 500)}},
                                          2, FROGS_OWN_TONGUE)) {}

}  // namespace levele::part3
