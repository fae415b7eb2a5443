#pragma once
#include <vector>

#include "game/core/data/GameSoundItemVO.hpp"

// The sounds a screen, a chapter or the arcade registers before it plays them. A concrete
// group appends its items in its constructor; a group object serves one use.
class GameSoundsGroup {
public:
    virtual ~GameSoundsGroup() = default;

    // Registers the items in order by their kind: "soundfx" with addFxSound, "soundmusic"
    // with addMusicSound, "soundambience" with addAmbianceSound; any other kind is skipped.
    template <class SoundManager>
    void registerWith(SoundManager& soundManager) const {
        for (const auto& item : sounds) {
            if (item.type == "soundfx") {
                soundManager.addFxSound(item.url);
            } else if (item.type == "soundmusic") {
                soundManager.addMusicSound(item.url);
            } else if (item.type == "soundambience") {
                soundManager.addAmbianceSound(item.url);
            }
        }
    }
    // Removes every item, whatever its kind.
    template <class SoundManager>
    void removeFrom(SoundManager& soundManager) const {
        for (const auto& item : sounds) soundManager.removeSound(item.url);
    }

    std::vector<GameSoundItemVO> sounds;
};
