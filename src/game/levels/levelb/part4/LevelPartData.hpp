#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part4 {

// The record of part B4.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(3, 80) {}
};

}  // namespace levelb::part4
