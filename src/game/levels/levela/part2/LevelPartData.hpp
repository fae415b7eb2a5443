#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part2 {

// The record of part A2.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(1, {Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part2
