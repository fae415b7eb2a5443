#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/map/model/UserLevelPartDataVO.hpp"

// The progress of one opened chapter. Part records are shared: the story HUD keeps the
// record of the part it plays while the state engine opens the next one.
struct UserLevelDataVO {
    std::string name;
    std::string status;  // never set
    std::vector<std::shared_ptr<UserLevelPartDataVO>> parts;
};
