#pragma once
#include <vector>

#include "data/map/model/LevelDataVO.hpp"
#include "data/map/model/VisitedMapDataVO.hpp"

// The map proxy's model: the static story map and the progress tree.
struct MapDataVO {
    std::vector<LevelDataVO> gameMapLevelData;
    VisitedMapDataVO visitedMapData;
};
