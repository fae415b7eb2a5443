/*
 * Builds the fourth part's layer, the first to pass the faster tongue.
 */
#include "game/levels/levele/part4/LevelEPartD.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part4/LevelPartData.hpp"

namespace levele::part4 {

// The tongue eases in 45 frames here, not 60, against just two prey, one of each kind.
LevelEPartD::LevelEPartD()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02, 1, RandomIntGap(50, 250)}, {PreyKind::Avf06, 1, RandomIntGap(50, 220)}},
                                          2, FASTER_TONGUE)) {}

}  // namespace levele::part4
