/*
 * Builds the play layer of part A1 from a new record and a roster written in place.
 */
#include "game/levels/levela/part1/LevelAPartA.hpp"

#include <memory>

#include "game/levels/levela/part1/LevelPartData.hpp"

namespace levela::part1 {

// Landable 0 and 1 pick the first two of the six flies; gold flies and bees stay at 0.
LevelAPartA::LevelAPartA()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{250, 320, 1},
                              .prey = {{PreyKind::Avf01, 6}},
                              .landable = {0, 1},
                              .aimMargin = 15,
                          }) {}

}  // namespace levela::part1
