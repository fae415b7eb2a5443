#pragma once
#include <string>
#include <utility>

// One sound to register: its kind ("soundfx", "soundmusic", "soundambience") and its path.
struct GameSoundItemVO {
    std::string type;
    std::string url;

    // The path first, the kind second.
    explicit GameSoundItemVO(std::string url_ = "", std::string type_ = "") : type(std::move(type_)), url(std::move(url_)) {}
    bool operator==(const GameSoundItemVO&) const = default;
};
