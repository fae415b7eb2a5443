#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part7 {

// The record of part E7.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(6, 70) {}
};

}  // namespace levele::part7
