#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part3 {

// The record of part E3.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(2, 70) {}
};

}  // namespace levele::part3
