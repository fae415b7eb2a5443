/*
 * Builds the play layer of part A4, with the same characters as part A3.
 */
#include "game/levels/levela/part4/LevelAPartD.hpp"

#include <memory>

#include "game/levels/levela/part4/LevelPartData.hpp"

namespace levela::part4 {

// Only the decoration differs from A3's roster: 70 further right and 50 higher, from (330, 320) to
// (400, 270).
LevelAPartD::LevelAPartD()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{400, 270, 1},
                              .prey = {{PreyKind::Avf01, 4}},
                              .landable = {0},
                              .goldFlies = 1,
                              .aimMargin = 40,
                          }) {}

}  // namespace levela::part4
