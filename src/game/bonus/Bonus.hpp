#pragma once
#include <string>

// Bonus ids; each also names its picture, its HUD icon and, for potions, its save column.
class Bonus {
public:
    inline static const std::string BONUS_POTION_BEE = "potionbee";
    inline static const std::string BONUS_POTION_FLY = "potionfly";
    inline static const std::string BONUS_SUPERTARGET = "supertarget";
    inline static const std::string BONUS_SUPERSPEED = "superspeed";
    inline static const std::string BONUS_SUPERTANGUE = "supertangue";
    inline static const std::string BONUS_ONELIFE = "onelife";
};
