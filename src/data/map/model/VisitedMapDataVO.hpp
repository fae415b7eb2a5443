#pragma once
#include <memory>
#include <vector>

#include "data/map/model/UserLevelDataVO.hpp"

// The player's progress tree: index = chapter index.
struct VisitedMapDataVO {
    std::vector<std::shared_ptr<UserLevelDataVO>> userMapLevelData;
};
