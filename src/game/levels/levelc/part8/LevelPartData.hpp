#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part8 {

// The record of part C8.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(7, 80, LevelCPartData::BONUSES_WITH_FLY_POTION) {}
};

}  // namespace levelc::part8
