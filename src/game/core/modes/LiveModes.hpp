/*
 * Names the live modes as shared strings. Several values are shortened, so compare with these
 * constants: a typed "flying" does not equal FLYING, which holds "flyng".
 */
#pragma once
#include <string>

// Live modes of the characters, compared by value.
class LiveModes {
public:
    inline static const std::string FLYING = "flyng";
    inline static const std::string ATTACK = "attack";
    inline static const std::string FEEDING = "feeding";
    inline static const std::string LANDED = "lndd";
    inline static const std::string ESCAPING = "scpng";
    inline static const std::string SLEEPING = "slpng";
    inline static const std::string STAND = "stand";
};
