/*
 * Makes an audio engine on the loopback output and steps it by one update per call.
 */
#include "tests/spine/LoopbackAudio.hpp"

#include "platform/media/audio/AudioEngine.hpp"

namespace spinetest {

std::shared_ptr<media::AudioEngine> loopbackAudio(const std::filesystem::path& assetRoot, host::FrameQueue& queue,
                                                  std::function<void(const std::string&)> lines) {
    // Calling an empty std::function throws std::bad_function_call, so a no-op takes its place.
    if (!lines) lines = [](const std::string&) {};
    return std::make_shared<media::AudioEngine>(media::AudioEngine::Output::Loopback, 60, assetRoot, queue,
                                                std::move(lines));
}

void advanceAudio(media::AudioEngine& audio) { audio.update(); }

}  // namespace spinetest
