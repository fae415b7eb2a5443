/*
 * Builds the ninth part's layer, the only one to mix Avf02B with Avf02.
 */
#include "game/levels/levele/part9/LevelEPartK.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part9/LevelPartData.hpp"

namespace levele::part9 {

// Six prey (2 + 1 + 3), the gold fly and one bee make eight; the bee count is 1 here, not 2.
LevelEPartK::LevelEPartK()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02B, 2, RandomIntGap(10, 450)},
                                           {PreyKind::Avf02, 1, RandomIntGap(30, 550)},
                                           {PreyKind::Avf06, 3, RandomIntGap(20, 320)}},
                                          1, FASTER_TONGUE)) {}

}  // namespace levele::part9
