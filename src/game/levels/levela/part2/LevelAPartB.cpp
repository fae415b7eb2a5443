/*
 * Builds the play layer of part A2 from a new record and its roster.
 */
#include "game/levels/levela/part2/LevelAPartB.hpp"

#include <memory>

#include "game/levels/levela/part2/LevelPartData.hpp"

namespace levela::part2 {

// One prey row yields six characters, so landable counts characters, not rows: index 1 is the
// second fly.
LevelAPartB::LevelAPartB()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{330, 320, 1},
                              .prey = {{PreyKind::Avf01, 6}},
                              .landable = {0, 1},
                              .aimMargin = 40,
                          }) {}

}  // namespace levela::part2
