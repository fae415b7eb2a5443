#pragma once
#include "game/core/data/CGamePartData.hpp"

// The arcade's fixed record: where the frog and its head stand, the two spawn boxes and
// the bonuses a gold fly draws from (no aim preview in the arcade).
struct ArcadeLevelData : CGamePartData {
    ArcadeLevelData();
};
