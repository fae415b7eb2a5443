#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part5 {

// The record of part C5.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(4, 70) {}
};

}  // namespace levelc::part5
