#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace media {
class AudioEngine;
}

namespace host {

class FrameQueue;

// The sound output of a run: OpenAL's loopback device in a headless run, so that sound
// follows the frames, the default device in a window. Kept apart from the picture side
// so that the sound engine's headers stay out of the frame loop's.
class AudioOutput {
public:
    using Log = std::function<void(const std::string&)>;

    AudioOutput(bool headless, int fps, const std::filesystem::path& assets, FrameQueue& frames, Log log);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    media::AudioEngine& engine() { return *engine_; }
    // Sounds keep the engine they play on alive.
    const std::shared_ptr<media::AudioEngine>& sharedEngine() const { return engine_; }

    // One frame of sound.
    void update();

private:
    std::shared_ptr<media::AudioEngine> engine_;
};

}  // namespace host
