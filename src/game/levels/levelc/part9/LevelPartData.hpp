#pragma once
#include "game/levels/levelc/LevelCPartData.hpp"

namespace levelc::part9 {

// The record of part C9.
struct LevelPartData : LevelCPartData {
    LevelPartData() : LevelCPartData(8, 85, LevelCPartData::BONUSES_WITH_FLY_POTION) {}
};

}  // namespace levelc::part9
