#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part2 {

// The record of part E2.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(1, 70, LevelEPartData::BONUSES) {}
};

}  // namespace levele::part2
