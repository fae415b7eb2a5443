#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part4 {

// The record of part E4.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(3, 100) {}
};

}  // namespace levele::part4
