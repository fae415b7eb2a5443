#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part3 {

// The record of part A3.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(2, {Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part3
