#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/FrameQueue.hpp"
#include "platform/media/audio/AudioEngine.hpp"
#include "platform/media/audio/Sound.hpp"
#include "platform/media/audio/SoundChannel.hpp"

namespace audiotest {

// A headless audio output over a private asset folder holding the tone fixtures:
//   "sounds/fx/tone1s.mp3"       1 s mono
//   "sounds/fx/tone500ms.mp3"    0.5 s mono
//   "sounds/music/tone2s.mp3"    2 s stereo
//   "sounds/ambiance/tone1s.mp3" 1 s stereo
//   "sounds/fx/broken.mp3"       text, not MP3
struct AudioRig {
    explicit AudioRig(int fps = 60);
    ~AudioRig();

    // One frame of the main loop: queued work, then the audio update.
    void frame();
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A sound loaded and ready (runs the frame its load needs).
    std::shared_ptr<media::Sound> loaded(const std::string& path, media::Sound::Mode mode);

    std::filesystem::path root;
    host::FrameQueue queue;
    std::vector<std::string> log;
    std::shared_ptr<media::AudioEngine> engine;
    // Sum of the absolute rendered samples of every frame so far.
    std::uint64_t rendered = 0;
};

// Frames until `channel` raises sound-complete (-1 if not within `limit`).
int framesUntilComplete(AudioRig& rig, media::SoundChannel& channel, int limit = 600);

}  // namespace audiotest
