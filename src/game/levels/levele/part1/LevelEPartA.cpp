/*
 * Builds the opening part's layer from a fresh record and roster.
 */
#include "game/levels/levele/part1/LevelEPartA.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part1/LevelPartData.hpp"

namespace levele::part1 {

// The Avf01 row names no gap, so it keeps PreyRow's default, unlike the Avf03 row.
LevelEPartA::LevelEPartA()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2}, {PreyKind::Avf03, 1, RandomIntGap(25, 120)}},
                                          2, FROGS_OWN_TONGUE)) {}

}  // namespace levele::part1
