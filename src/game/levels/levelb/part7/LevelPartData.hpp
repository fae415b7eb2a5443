#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part7 {

// The record of part B7.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(6, 80) {}
};

}  // namespace levelb::part7
