#pragma once
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelAPartData.hpp"

namespace levela::part4 {

// The record of part A4.
struct LevelPartData : LevelAPartData {
    LevelPartData() : LevelAPartData(3, {Bonus::BONUS_SUPERTARGET}) {}
};

}  // namespace levela::part4
