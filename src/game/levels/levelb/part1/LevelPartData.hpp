#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part1 {

// The record of part B1.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(0, 60) {}
};

}  // namespace levelb::part1
