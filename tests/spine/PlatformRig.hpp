#pragma once
// A headless platform as the runner hands it to the game: host, stage and overlay, frame
// queue and clock, image loader, loopback sound, ad network, asset folder and seed.
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/ads/AdNetwork.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Platform.hpp"

namespace media {
class ImageLoader;
}

namespace spinetest {

class PlatformRig {
public:
    // `lines` takes what the sound output and the ad network write; an advert arrives
    // `advertFrames` frames after it is asked for.
    PlatformRig(const std::filesystem::path& storage, const std::filesystem::path& assets, int width = 1136,
                int height = 768, std::uint64_t seed = 1, int advertFrames = 2,
                std::function<void(const std::string&)> lines = {});
    ~PlatformRig();

    // One frame of the main loop, in the runner's order.
    void frame();
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    std::ostringstream log;
    host::FrameClock clock{60};
    host::FrameQueue queue;
    host::Host host;
    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<display::Stage> overlay;
    std::unique_ptr<media::ImageLoader> images;
    std::shared_ptr<media::AudioEngine> audio;
    ads::AdNetwork ads;
    std::unique_ptr<host::Platform> platform;
};

}  // namespace spinetest
