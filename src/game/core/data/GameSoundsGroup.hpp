#pragma once
#include <vector>

#include "game/core/data/GameSoundItemVO.hpp"

// The sounds a screen, a chapter or the arcade registers before it plays them. A concrete
// group appends its items in its constructor; a group object serves one use.
class GameSoundsGroup {
public:
    virtual ~GameSoundsGroup() = default;

    std::vector<GameSoundItemVO> sounds;
};
