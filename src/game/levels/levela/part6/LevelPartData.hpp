#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part6 {

// The record of part A6.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(5, {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part6
