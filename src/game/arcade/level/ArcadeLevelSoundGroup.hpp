#pragma once
#include <string>

#include "game/core/data/GameSoundsGroup.hpp"

// The effect sounds of the arcade, and the ambience of the drawn background.
class ArcadeLevelSoundGroup : public GameSoundsGroup {
public:
    ArcadeLevelSoundGroup();

    // Appends the background's ambience; a background without one adds nothing.
    void selectAmbianceSound(const std::string& backgroundName);

    // The ambience track of a background; "" for one without. The play layer starts the
    // same track that this group registers.
    static std::string ambienceOf(const std::string& backgroundName);
};
