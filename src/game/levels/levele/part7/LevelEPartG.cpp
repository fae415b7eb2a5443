/*
 * Builds the seventh part's layer from its record and a two-row roster.
 */
#include "game/levels/levele/part7/LevelEPartG.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part7/LevelPartData.hpp"

namespace levele::part7 {

// The sixth part's counts without the dragonflies, five prey in all; Avf02B's longest gap grows
// from 350 to 450.
LevelEPartG::LevelEPartG()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02B, 2, RandomIntGap(10, 450)}, {PreyKind::Avf06, 3, RandomIntGap(20, 320)}},
                                          2, FASTER_TONGUE)) {}

}  // namespace levele::part7
