/*
 * Builds the game's services by hand for a test, drives them frame by frame and takes them down
 * again. The facade is static, so it is cleared before the build and after the teardown. Assets,
 * sounds and proxies are registered first, then the root goes on the stage, and the state engine
 * comes last because its states use the rest. Tests then set a state and run frames until the
 * screen they asked for has arrived.
 */
#include "tests/spine/SpineRig.hpp"



#include "KLG.hpp"
#include "assets/AssetProxy.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "core/data/GProxy.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tests/spine/LoopbackAudio.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "utils/Debugger.hpp"

namespace spinetest {

// These registrations are static and would otherwise carry over from one test to the next. The
// state machine is released first, while the proxies and managers are still registered.
void resetFacade() {
    GSegment::FSM.reset();
    GSegment::proxsies.clear();
    GSegment::engines.clear();
    GSegment::soundManager.reset();
    GSegment::assetManeger.reset();
    GameGenerators::clear();
    ApiManager::reset();
}

SpineRig::SpineRig(const std::filesystem::path& storage, StateEngineClasses classes)
    : assetRoot(std::filesystem::path(QB_BUILD_DIR) / "assets") {
    resetFacade();
    // The journal is shared by the whole process; clearing it keeps events of an earlier rig out
    // of this one's counts.
    journal().clear();
    Config::screenWidth = 1136;
    Config::screenHeight = 768;
    audio = loopbackAudio(assetRoot, queue);
    images = std::make_unique<media::ImageLoader>(media::AssetRoot(assetRoot), queue);
    stage = std::make_shared<display::Stage>(1136, 768);

    KLG::initAssetsManager(std::make_shared<TKAssetsManager>(*images, queue));
    KLG::initSoundManager(std::make_shared<TKSoundManager>(audio));
    KLG::registerProxy(MapProxy::NAME, std::make_shared<MapProxy>());
    KLG::registerProxy(AssetProxy::NAME, std::make_shared<AssetProxy>());
    KLG::registerProxy(AccountProxy::NAME, std::make_shared<AccountProxy>(storage));
    root_ = std::make_shared<ApplicationRoot>();
    stage->addChild(root_);
    registerChapters();
    engine_ = std::make_shared<StateEngine>(std::move(classes));
    KLG::regFiniteStateMachine(engine_);
}

SpineRig::~SpineRig() {
    // The facade and engine_ both own the engine, so both references are dropped before the root
    // is disposed.
    GSegment::FSM.reset();
    engine_.reset();
    root_->removeFromParent(true);
    root_.reset();
    resetFacade();
}

void SpineRig::frame() {
    // Queued work runs before the stage advances, so a load that completes here already shows in
    // this frame.
    queue.runPending();
    stage->advanceTime(1.0 / 60);
    advanceAudio(*audio);
}

bool SpineRig::until(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame and once more after the last, so a condition that
    // already holds costs no frame. The default of 120 frames is two seconds of stage time.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

MapProxy& SpineRig::map() { return *KLG::getProxy<MapProxy>(MapProxy::NAME); }
AccountProxy& SpineRig::account() { return *KLG::getProxy<AccountProxy>(AccountProxy::NAME); }
TKSoundManager& SpineRig::sounds() { return *KLG::soundMan(); }
TKAssetsManager& SpineRig::assets() { return *KLG::assetMan(); }

// The cast gives null both for another kind of screen and when no screen is current.
TestMenuScreen* SpineRig::menuScreen() const { return dynamic_cast<TestMenuScreen*>(root_->currentScreen().get()); }

TestClassicScreen* SpineRig::storyScreen() const {
    return dynamic_cast<TestClassicScreen*>(root_->currentScreen().get());
}

void SpineRig::showMenu(const std::string& state) {
    engine_->setState(state);
    until([this] { return root_->pendingScreen() == nullptr; });
}

void SpineRig::playPart(int levelNumber, int partNumber) {
    engine_->setState("pngame", OpenGameParamVO{levelNumber, partNumber});
    // Both numbers count from zero and are joined without a separator: level 2, part 3 gives
    // "G23". The wait also asks for the screen itself, because the root can carry a name before
    // its screen is shown.
    const std::string name = "G" + std::to_string(levelNumber) + std::to_string(partNumber);
    until([this, &name] { return root_->currentScreenName() == name && storyScreen(); });
}

}  // namespace spinetest
