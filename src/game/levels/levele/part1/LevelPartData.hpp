#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part1 {

// The record of part E1.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(0, 75, LevelEPartData::BONUSES) {}
};

}  // namespace levele::part1
