/*
 * Builds the play layer of part A6, with three flies, a gold fly and a bee.
 */
#include "game/levels/levela/part6/LevelAPartF.hpp"

#include <memory>

#include "game/levels/levela/part6/LevelPartData.hpp"

namespace levela::part6 {

// Against A5 there is one fly fewer, and the bee's gap ends at 499 frames instead of 599, so its
// longest wait is 100 frames shorter.
LevelAPartF::LevelAPartF()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{300, 320, -1},
                              .prey = {{PreyKind::Avf01, 3}},
                              .landable = {0},
                              .goldFlies = 1,
                              .bees = 1,
                              .beeGap = RandomIntGap(250, 500),
                              .aimMargin = 40,
                          }) {}

}  // namespace levela::part6
