#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/media/image/AssetRoot.hpp"
#include "platform/media/image/WorkerPool.hpp"
#include "platform/media/audio/SourcePool.hpp"


namespace host {
class FrameQueue;
}

namespace media {

class PcmReader;
class SoundChannel;

// The sound output: OpenAL Soft on the default device when the game has a window, or on
// the loopback device in a headless run. The loopback output mixes exactly one frame of
// samples in each update (the fraction left over is carried to the next frame), so every
// position and every sound-complete follows the frame clock and a run sounds the same
// every time. With no device at all the game runs silently: sounds load, plays give no
// channel. One engine at a time: it makes its OpenAL context the current one.
class AudioEngine {
public:
    enum class Output { Device, Loopback };
    using Log = std::function<void(const std::string&)>;

    static constexpr int kRate = 44100;

    // `frames` receives the load completions of the sounds made on this engine; `log`
    // takes the engine's debug lines (standard error when empty).
    AudioEngine(Output output, int fps, std::filesystem::path assetRoot, host::FrameQueue& frames, Log log = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool silent() const { return context_ == nullptr; }

    // Once a frame, from the main loop: refills the streams, mixes the loopback output,
    // polls the sources and raises sound-complete for the plays that ended.
    void update();

    // Volume of the whole output, for every play now and to come (0 silent, 1 full).
    void setVolume(double volume);
    double volume() const { return volume_; }

    // The loopback output's samples of the last update: stereo, 16-bit, interleaved.
    const std::vector<std::int16_t>& renderedFrame() const { return rendered_; }
    std::size_t playingChannels() const { return active_.size(); }

    const AssetRoot& assetRoot() const { return root_; }
    // The threads sounds are decoded on.
    WorkerPool& decoders() { return decoders_; }
    host::FrameQueue& frames() const { return frames_; }
    void log(const std::string& line) const;

    // Starts a play of `reader` from `startFrame`, `plays` passes; null when the output
    // has no channel to give.
    std::shared_ptr<SoundChannel> start(std::unique_ptr<PcmReader> reader, std::size_t startFrame, int plays);

private:
    friend class SoundChannel;
    void openDevice();
    void openLoopback();
    std::size_t framesThisUpdate();
    void forget(SoundChannel* channel);

    Output output_;
    int fps_;
    AssetRoot root_;
    host::FrameQueue& frames_;
    Log log_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    std::unique_ptr<SourcePool> pool_;  // lives while the context does
    std::vector<std::shared_ptr<SoundChannel>> active_;
    std::vector<std::int16_t> rendered_;
    std::uint64_t sampleCarry_ = 0;
    double volume_ = 1.0;
    WorkerPool decoders_;  // goes first: its jobs read through root_
};

}  // namespace media
