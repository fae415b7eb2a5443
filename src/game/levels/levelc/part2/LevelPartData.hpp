#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part2 {

// The record of part C2.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(1, 75) {}
};

}  // namespace levelc::part2
