/*
 * Builds the fifth part's layer from its record and a two-row roster.
 */
#include "game/levels/levele/part5/LevelEPartE.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part5/LevelPartData.hpp"

namespace levele::part5 {

// The gaps are those of the fourth part; Avf02B replaces Avf02 and a second Avf06 joins.
LevelEPartE::LevelEPartE()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02B, 1, RandomIntGap(50, 250)}, {PreyKind::Avf06, 2, RandomIntGap(50, 220)}},
                                          2, FASTER_TONGUE)) {}

}  // namespace levele::part5
