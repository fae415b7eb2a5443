#pragma once
#include <string>
#include <vector>

#include "game/core/data/CGamePartData.hpp"

// What every chapter A part record holds alike: a minute on the morning pond, the frog at
// the middle of the bank, the four landing places and the two spawn boxes. A part's own
// record adds its index and its bonus list.
struct LevelAPartData : CGamePartData {
    LevelAPartData(int partNumber, std::vector<std::string> bonuses);
};
