#pragma once
#include <map>
#include <string>

#include "tarnkit/man/soundmanager/sounditem/SoundItem.hpp"

// The four registries of the sound manager, each by url.
struct SoundCacheDataVO {
    using Registry = std::map<std::string, SoundItem, std::less<>>;

    Registry fxSounds;
    Registry ambianceSounds;
    Registry musicSounds;
    Registry soundInterface;
};
