/*
 * Builds the sound engine on the loopback or the ordinary device, as the headless flag says,
 * shares its ownership with callers and passes each frame's update on.
 */
#include "platform/host/AudioOutput.hpp"

#include "platform/media/audio/AudioEngine.hpp"

namespace host {

AudioOutput::AudioOutput(bool headless, int fps, const std::filesystem::path& assets, FrameQueue& frames, Log log)
    : engine_(std::make_shared<media::AudioEngine>(
          headless ? media::AudioEngine::Output::Loopback : media::AudioEngine::Output::Device, fps, assets, frames,
          std::move(log))) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::update() { engine_->update(); }

}  // namespace host
