#pragma once
#include "game/levels/levele/LevelEPartData.hpp"

namespace levele::part9 {

// The record of part E9.
struct LevelPartData : LevelEPartData {
    LevelPartData() : LevelEPartData(8, 70) {}
};

}  // namespace levele::part9
