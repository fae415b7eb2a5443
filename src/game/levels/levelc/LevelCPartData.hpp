#pragma once
#include <string>
#include <vector>

#include "game/core/data/CGamePartData.hpp"

// What every chapter C part record holds alike: the frog a little higher on the bank than
// in the other chapters, no landing places, the two spawn boxes beside the scene and the
// chapter's ambience. A part's own record adds its index, its time and the bonuses its
// spiders may carry.
struct LevelCPartData : CGamePartData {
    // The bonuses of the first seven parts, and of the last two, which add the fly potion
    // against their blood-sucking fly.
    static const std::vector<std::string> BONUSES;
    static const std::vector<std::string> BONUSES_WITH_FLY_POTION;

    LevelCPartData(int partNumber, int duration, std::vector<std::string> bonuses = BONUSES);
};
