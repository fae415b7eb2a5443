#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part5 {

// The record of part B5.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(4, 80) {}
};

}  // namespace levelb::part5
