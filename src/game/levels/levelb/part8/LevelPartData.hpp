#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part8 {

// The record of part B8.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(7, 80) {}
};

}  // namespace levelb::part8
