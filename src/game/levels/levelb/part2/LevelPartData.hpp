#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part2 {

// The record of part B2.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(1, 80) {}
};

}  // namespace levelb::part2
