#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>

#include "platform/host/FrameClock.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/host/Host.hpp"

namespace display {
class Stage;
}
namespace media {
class ImageLoader;
class AudioEngine;
}
namespace ads {
class AdNetwork;
}

namespace host {

// Everything the game gets from the platform when it starts. The runner owns it all for
// the whole run; the game keeps references.
struct Platform {
    Host& host;
    std::shared_ptr<display::Stage> stage;
    // A display list drawn above the stage, for the splash picture: it takes no input.
    std::shared_ptr<display::Stage> overlay;
    FrameQueue& frameQueue;
    const FrameClock& clock;
    media::ImageLoader& images;
    media::AudioEngine& audio;
    ads::AdNetwork& ads;
    std::filesystem::path assetRoot;
    std::uint64_t seed;
    std::ostream& log;  // the debug log: standard error, or --log FILE
    // The same audio engine, for the sounds that hold on to it.
    std::shared_ptr<media::AudioEngine> sharedAudio = nullptr;
};

}  // namespace host
