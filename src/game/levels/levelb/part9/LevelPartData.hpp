#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part9 {

// The record of part B9.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(8, 80) {}
};

}  // namespace levelb::part9
