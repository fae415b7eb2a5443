#pragma once
#include <string>
#include <vector>

#include "data/map/model/LevelPartDataVO.hpp"

// One chapter of the static story map.
struct LevelDataVO {
    std::string name;   // "levelA" .. "levelF"
    std::string title;  // "tadpole", ...
    double lockPosX = 0;
    double lockPosY = 0;
    std::vector<LevelPartDataVO> parts;
};
