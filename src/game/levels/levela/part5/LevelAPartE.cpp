/*
 * Builds the play layer of part A5, which adds a bee to the four flies and the gold fly.
 */
#include "game/levels/levela/part5/LevelAPartE.hpp"

#include <memory>

#include "game/levels/levela/part5/LevelPartData.hpp"

namespace levela::part5 {

// The bee's gap is drawn from 250 to 599 frames, as the upper bound is left out. The -1 mirrors
// the decoration.
LevelAPartE::LevelAPartE()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{780, 250, -1},
                              .prey = {{PreyKind::Avf01, 4}},
                              .landable = {0},
                              .goldFlies = 1,
                              .bees = 1,
                              .beeGap = RandomIntGap(250, 600),
                              .aimMargin = 40,
                          }) {}

}  // namespace levela::part5
