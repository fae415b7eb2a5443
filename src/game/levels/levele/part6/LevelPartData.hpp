#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part6 {

// The record of part E6.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(5, 70) {}
};

}  // namespace levele::part6
