#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part5 {

// The record of part E5.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(4, 70) {}
};

}  // namespace levele::part5
