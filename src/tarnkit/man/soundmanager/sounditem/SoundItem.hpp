#pragma once
#include <memory>
#include <string>
#include <utility>

namespace media {
class Sound;
}

// One registered sound: its path (the registry key), its kind, and for effects and
// interface sounds the loaded data shared by all their plays.
struct SoundItem {
    std::string url;
    std::string type;
    std::shared_ptr<media::Sound> sound;

    SoundItem(std::string url = "", std::string type = "", std::shared_ptr<media::Sound> sound = nullptr)
        : url(std::move(url)), type(std::move(type)), sound(std::move(sound)) {}
};
