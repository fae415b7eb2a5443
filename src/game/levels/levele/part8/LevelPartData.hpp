#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part8 {

// The record of part E8.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(7, 70) {}
};

}  // namespace levele::part8
