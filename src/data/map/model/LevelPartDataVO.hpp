#pragma once
#include <string>

// One part of the static story map.
struct LevelPartDataVO {
    std::string name;   // "partA1" .. "partF10"
    std::string title;  // "A1" .. "F10"
    int goal = 0;
    double x = 0;
    double y = 0;
};
