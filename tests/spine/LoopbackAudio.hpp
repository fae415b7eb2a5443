#pragma once
// The audio engine's and the image loader's headers each define an asset root of the same
// name, so the audio engine is made and stepped in a translation unit of its own.
#include <filesystem>
#include <memory>

namespace host {
class FrameQueue;
}
namespace media {
class AudioEngine;
}

namespace spinetest {

std::shared_ptr<media::AudioEngine> loopbackAudio(const std::filesystem::path& assetRoot, host::FrameQueue& queue);
void advanceAudio(media::AudioEngine& audio);

}  // namespace spinetest
