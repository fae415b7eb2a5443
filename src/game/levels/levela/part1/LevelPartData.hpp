#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part1 {

// The record of part A1.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(0, {Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part1
