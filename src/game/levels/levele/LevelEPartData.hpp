#pragma once
#include <string>
#include <vector>

#include "game/core/data/CGamePartData.hpp"

// What every chapter E part record holds alike: the frog at the middle of the sunset bank,
// no landing places, the two spawn boxes beside the scene measured from the head, and the
// chapter's ambience. A part's own record adds its index, its time and the bonuses its
// gold fly may carry.
struct LevelEPartData : CGamePartData {
    // The bonuses of the first two parts, and of the later ones, which add the fly potion
    // against the blood-sucking flies.
    static const std::vector<std::string> BONUSES;
    static const std::vector<std::string> BONUSES_WITH_FLY_POTION;

    LevelEPartData(int partNumber, int duration, std::vector<std::string> bonuses = BONUSES_WITH_FLY_POTION);
};
