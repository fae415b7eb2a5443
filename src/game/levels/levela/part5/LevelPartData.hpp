#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part5 {

// The record of part A5.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(4, {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part5
