#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part6 {

// The record of part C6.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(5, 75) {}
};

}  // namespace levelc::part6
