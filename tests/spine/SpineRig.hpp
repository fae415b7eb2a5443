#pragma once
// The game's services on a headless platform, as the start-up leaves them, with the state
// engine building stand-in screens: asset manager on the generated asset tree, sound
// manager on a loopback output, the three proxies on a private storage folder, the screen
// root on a stage.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "application/ApplicationRoot.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/FrameQueue.hpp"
#include "runtime/eng/StateEngine.hpp"
#include "tests/managers/LogCapture.hpp"
#include "tests/spine/StandIns.hpp"
#include "tests/spine/Storage.hpp"

class AccountProxy;
class MapProxy;
namespace media {
class AudioEngine;
class ImageLoader;
}

namespace spinetest {

class SpineRig {
public:
    // `storage` may be shared by two rigs run one after the other (a second run).
    explicit SpineRig(const std::filesystem::path& storage, StateEngineClasses classes = testClasses());
    ~SpineRig();

    void frame();
    // Runs frames until `done` holds (false if it never did within `limit`).
    bool until(const std::function<bool()>& done, int limit = 120);

    ApplicationRoot& root() { return *root_; }
    StateEngine& engine() { return *engine_; }
    MapProxy& map();
    AccountProxy& account();
    TKSoundManager& sounds();
    TKAssetsManager& assets();

    // The screen the root shows, as a stand-in (null when it is another kind).
    TestMenuScreen* menuScreen() const;
    TestClassicScreen* storyScreen() const;

    // Runs a platform's frames until `done` holds (false if it never did within `limit`).
    template <class Rig>
    static bool waitFor(Rig& rig, const std::function<bool()>& done, int limit = 120) {
        for (int i = 0; i < limit && !done(); ++i) rig.frame();
        return done();
    }

    // Shows a menu screen through the engine and waits until it is swapped in.
    void showMenu(const std::string& state);
    // Opens a part and waits until its play screen is shown.
    void playPart(int levelNumber, int partNumber);

    managertest::LogCapture log;
    host::FrameQueue queue;
    std::filesystem::path assetRoot;
    std::shared_ptr<media::AudioEngine> audio;
    std::unique_ptr<media::ImageLoader> images;
    std::shared_ptr<display::Stage> stage;

private:
    std::shared_ptr<ApplicationRoot> root_;
    std::shared_ptr<StateEngine> engine_;
};

// Clears the facade's registrations, the chapter tables and the advert bus.
void resetFacade();

}  // namespace spinetest
