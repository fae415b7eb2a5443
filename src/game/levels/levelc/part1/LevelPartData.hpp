#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part1 {

// The record of part C1.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(0, 55) {}
};

}  // namespace levelc::part1
