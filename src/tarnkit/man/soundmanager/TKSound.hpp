#pragma once
#include <memory>
#include <utility>

#include "platform/media/audio/Sound.hpp"
#include "tarnkit/man/soundmanager/sounditem/SoundItem.hpp"

// An effect or interface sound being read into memory, with the registration its load
// completes.
class TKSound : public media::Sound {
public:
    TKSound(std::shared_ptr<media::AudioEngine> engine, SoundItem soundItem)
        : media::Sound(std::move(engine), Mode::Decoded), soundItem(std::move(soundItem)) {}

    SoundItem soundItem;
};
