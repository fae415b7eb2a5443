#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part7 {

// The record of part A7.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(6, {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part7
