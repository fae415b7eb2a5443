#include "Main.hpp"

#include <algorithm>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/ApplicationStartup.hpp"
#include "assets/EmbededAssets.hpp"
#include "console.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "core/data/GProxy.hpp"
#include "core/display/BuiltinTexture.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Platform.hpp"
#include "runtime/eng/StateEngine.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "utils/Trace.hpp"

Main* Main::instance_ = nullptr;

host::ProgramInfo Main::program() {
    return {.name = "quenbrook",
            .title = "Quenbrook",
            .storageOwner = "tarnkit",
            .storageApplication = "quenbrook",
            .fps = KLG::fps()};
}

Main::Main(host::Platform& platform, StateEngineClasses screens) : platform_(platform), screens_(std::move(screens)) {
    splashScreen_ = std::make_shared<display::Image>(BuiltinTexture::make(EmbededAssets::SplashScreen(), "SplashScreen"));
    // The host's own display list is there from the start: the initialisation runs at once.
    initialize();
}

// The platform may be gone by now: shutdown() has let go of everything borrowed from it.
Main::~Main() {
    if (instance_ == this) instance_ = nullptr;
}

void Main::shutdown() {
    if (!startup_) return;
    for (int* id : {&deactivateListener_, &activateListener_, &exitingListener_}) {
        platform_.host.removeEventListener(*id);
        *id = 0;
    }
    platform_.host.removeKeyDownListener(keyDownListener_);
    keyDownListener_ = 0;
    failureTimer_.reset();
    if (const auto& root = startup_->root()) root->removeFromParent(true);
    startup_.reset();
    ApiManager::reset();
    GSegment::FSM.reset();
    GSegment::proxsies.clear();
    GSegment::engines.clear();
    GSegment::soundManager.reset();
    GSegment::assetManeger.reset();
    GSegment::DEBUGGER = {};
}

void Main::initialize() {
    platform_.host.keepAwake();
    RandomGenerator::seed(platform_.seed);
    fitSplash();
    addChild(splashScreen_);
    instance_ = this;
    deactivateListener_ = platform_.host.addEventListener(host::AppEvent::deactivate, [this] { onDeactivate(); });
    activateListener_ = platform_.host.addEventListener(host::AppEvent::activate, [this] { onActivate(); });
    exitingListener_ = platform_.host.addEventListener(host::AppEvent::exiting, [this] { shutdown(); });
    keyDownListener_ = platform_.host.addKeyDownListener([this](host::KeyboardEvent& event) { onKeyDown(event); });
    startup_ = std::make_unique<ApplicationStartup>(*this, [this] { onReadyApplication(); }, std::move(screens_));
}

// Cover the screen: the one scale that fills both axes, centred, the overflow cut off.
void Main::fitSplash() {
    const double sw = platform_.host.fullScreenWidth();
    const double sh = platform_.host.fullScreenHeight();
    const double pw = splashScreen_->texture()->width();
    const double ph = splashScreen_->texture()->height();
    const double scale = std::max(sw / pw, sh / ph);
    splashScreen_->setScale(scale);
    splashScreen_->setX((sw - pw * scale) / 2);
    splashScreen_->setY((sh - ph * scale) / 2);
}

void Main::onDeactivate() {
    if (KLG::soundMan()) KLG::soundMan()->pauseAllSounds();
    sendState(GameStates::CONTROL_PAUSE);
}

// Sounds a deactivation paused on a menu screen come back; a paused game waits for the player.
void Main::onActivate() {
    ApplicationRoot* root = ApplicationRoot::instance();
    if (KLG::soundMan() && root && !root->currentGameScreen) KLG::soundMan()->resumeAllSounds();
}

// BACK leaves the game only from the main menu, shown and idle. Elsewhere the game keeps
// it: a play screen's menu still hears it and decides whether to pause, whatever it shows
// (a tutorial, the arcade's game over), and the map and the popups hear it too. During the
// start-up and a change of screen nobody hears it: the screen going has sent where to go,
// and the one coming is not shown yet.
void Main::onKeyDown(host::KeyboardEvent& event) {
    if (event.keyCode() != host::backKeyCode) return;
    const StateEngine* engine = startup_ ? startup_->engine().get() : nullptr;
    if (engine && engine->backLeavesGame()) return;
    event.preventDefault();
    if (!engine || engine->changingScreen()) event.stopImmediatePropagation();
}

void Main::onReadyApplication() {
    console("application ready", *this);
    sendState(ApplicationStates::OPEN_MAINMENU);
}

void Main::removeSplash() {
    if (splashRemoved_) return;
    removeChild(splashScreen_);
    splashScreen_.reset();
    splashRemoved_ = true;
}

void Main::failStartup(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    Trace::line(message);
    removeSplash();
    const double sw = platform_.host.fullScreenWidth();
    const double sh = platform_.host.fullScreenHeight();
    failure_ = std::make_shared<display::TextField>(sw * 0.8, sh * 0.2, message, Config::FONTNAME, 32, 0xFFFFFF);
    failure_->setX(sw * 0.1);
    failure_->setY(sh * 0.4);
    addChild(failure_);
    failureTimer_ = platform_.host.createTimer(FAILURE_SECONDS, 1);
    failureTimer_->addTimerListener([this] { platform_.host.requestQuit(); });
    failureTimer_->start();
}
