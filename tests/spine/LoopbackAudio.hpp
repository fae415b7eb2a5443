#pragma once
// The audio engine's and the image loader's headers each define an asset root of the same
// name, so the audio engine is made and stepped in a translation unit of its own.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace host {
class FrameQueue;
}
namespace media {
class AudioEngine;
}

namespace spinetest {

// `lines` takes what the engine writes (dropped when empty).
std::shared_ptr<media::AudioEngine> loopbackAudio(const std::filesystem::path& assetRoot, host::FrameQueue& queue,
                                                  std::function<void(const std::string&)> lines = {});
void advanceAudio(media::AudioEngine& audio);

}  // namespace spinetest
