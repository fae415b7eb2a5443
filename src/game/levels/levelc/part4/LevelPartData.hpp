#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part4 {

// The record of part C4.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(3, 80) {}
};

}  // namespace levelc::part4
