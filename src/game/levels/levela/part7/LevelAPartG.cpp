/*
 * Builds the play layer of part A7, with the same character counts as part A6.
 */
#include "game/levels/levela/part7/LevelAPartG.hpp"

#include <memory>

#include "game/levels/levela/part7/LevelPartData.hpp"

namespace levela::part7 {

// The gap's lower bound falls from A6's 250 to 200, so a middle draw of 0.5 gives 350 frames
// instead of 375.
LevelAPartG::LevelAPartG()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{300, 320, 1},
                              .prey = {{PreyKind::Avf01, 3}},
                              .landable = {0},
                              .goldFlies = 1,
                              .bees = 1,
                              .beeGap = RandomIntGap(200, 500),
                              .aimMargin = 40,
                          }) {}

}  // namespace levela::part7
