#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part7 {

// The record of part C7.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(6, 75) {}
};

}  // namespace levelc::part7
