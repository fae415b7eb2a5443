/*
 * Builds the play layer of part A3, where a gold fly joins the prey.
 */
#include "game/levels/levela/part3/LevelAPartC.hpp"

#include <memory>

#include "game/levels/levela/part3/LevelPartData.hpp"

namespace levela::part3 {

// The bonus source is left at its default, GoldFlies. Only the first of the four flies, index 0,
// may land.
LevelAPartC::LevelAPartC()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            PartRoster{
                              .background = Background::Level1,
                              .decoration = Decoration{330, 320, 1},
                              .prey = {{PreyKind::Avf01, 4}},
                              .landable = {0},
                              .goldFlies = 1,
                              .aimMargin = 40,
                          }) {}

}  // namespace levela::part3
