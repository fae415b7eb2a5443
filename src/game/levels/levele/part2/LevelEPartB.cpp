/*
 * Builds the second part's layer from its own record and a roster.
 */
#include "game/levels/levele/part2/LevelEPartB.hpp"

#include <memory>

#include "game/levels/levele/LevelERoster.hpp"
#include "game/levels/levele/part2/LevelPartData.hpp"

namespace levele::part2 {

// Three prey in two rows; chapterRoster adds the gold fly, which with two bees makes six insects.
LevelEPartB::LevelEPartB()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02, 1, RandomIntGap(50, 250)}, {PreyKind::Avf03, 2, RandomIntGap(25, 120)}},
                                          2, FROGS_OWN_TONGUE)) {}

}  // namespace levele::part2
