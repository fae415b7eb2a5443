#pragma once
#include "game/levels/levelb/LevelBPartData.hpp"

namespace levelb::part3 {

// The record of part B3.
struct LevelPartData : LevelBPartData {
    LevelPartData() : LevelBPartData(2, 80) {}
};

}  // namespace levelb::part3
