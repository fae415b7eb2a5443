#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part6 {

// The record of part B6.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(5, 80) {}
};

}  // namespace levelb::part6
