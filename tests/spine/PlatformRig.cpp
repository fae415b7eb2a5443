/*
 * Builds a platform from the rig's own parts and steps those parts one frame at a time.
 */
#include "tests/spine/PlatformRig.hpp"

#include "platform/media/image/ImageLoader.hpp"
#include "tests/spine/LoopbackAudio.hpp"

namespace spinetest {

// Members initialise in declaration order, so log, clock and queue exist before host, images and
// audio take them.
PlatformRig::PlatformRig(const std::filesystem::path& storage, const std::filesystem::path& assets, int width,
                         int height, std::uint64_t seed, int advertFrames,
                         std::function<void(const std::string&)> lines)
    : host(clock, {.storageDirectory = storage, .fullScreenWidth = width, .fullScreenHeight = height, .headless = true},
           log),
      stage(std::make_shared<display::Stage>(width, height)),
      overlay(std::make_shared<display::Stage>(width, height)),
      images(std::make_unique<media::ImageLoader>(media::AssetRoot(assets), queue)),
      audio(loopbackAudio(assets, queue, lines)),
      ads(advertFrames, lines) {
    platform.reset(new host::Platform{host, stage, overlay, queue, clock, *images, *audio, ads, assets, seed, log});
}

// The host exits while the other members are still alive, as they are destroyed after this body.
PlatformRig::~PlatformRig() { host.exit(); }

void PlatformRig::frame() {
    queue.runPending();
    stage->advanceTime(clock.frameSeconds());
    advanceAudio(*audio);
    ads.update();
    host.advanceTimers();
    // Ticking last lets all the steps above run before the clock moves on.
    clock.tick();
}

}  // namespace spinetest
