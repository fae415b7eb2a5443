#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part3 {

// The record of part C3.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(2, 80) {}
};

}  // namespace levelc::part3
