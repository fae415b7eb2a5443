/*
 * Brings the game up in a chain of calls, each step starting the next, from the constructor to the
 * request for the interface atlas. There the chain hands over to the loader: its callback runs
 * initEngines(), which ends in the ready callback, while a failed atlas goes to
 * Main::failStartup(). Managers and proxies are reached through KLG; the root, the engine and the
 * account are also held here.
 */
#include "application/ApplicationStartup.hpp"

#include "KLG.hpp"
#include "Main.hpp"
#include "api/admob/AdNetworkExtension.hpp"
#include "application/ApplicationRoot.hpp"
#include "assets/AssetProxy.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Platform.hpp"
#include "runtime/eng/StateEngine.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "utils/Debugger.hpp"

ApplicationStartup::ApplicationStartup(Main& main, std::function<void()> onreadyhandler, StateEngineClasses screens)
    : GApplicationStartup(main, std::move(onreadyhandler)), screens_(std::move(screens)) {
    initApplication();
}

ApplicationStartup::~ApplicationStartup() {
    // The id is non-zero until the atlas has loaded, and its listener captures this.
    // Main::shutdown() destroys the start-up before it resets the asset manager, so the manager is
    // still there to be told.
    if (loadErrorListener_ && KLG::assetMan()) KLG::assetMan()->removeLoadErrorListener(loadErrorListener_);
    if (account_) account_->shutdown();
}

void ApplicationStartup::initApplication() {
    host::Platform& platform = _main.platform();
    KLG::regDebugger(&Debugger::execute);
    KLG::initAssetsManager(std::make_shared<TKAssetsManager>(platform.images, platform.frameQueue));
    // The runner owns the audio engine for the whole run; the manager only borrows it.
    KLG::initSoundManager(
        std::make_shared<TKSoundManager>(std::shared_ptr<media::AudioEngine>(&platform.audio, [](media::AudioEngine*) {})));
    initDatas();
}

void ApplicationStartup::initDatas() {
    console("init datas");
    KLG::registerProxy(MapProxy::NAME, std::make_shared<MapProxy>());
    KLG::registerProxy(AssetProxy::NAME, std::make_shared<AssetProxy>());
    // Made only now: it fetches "mapxy" when it is made.
    account_ = std::make_shared<AccountProxy>(_main.platform().host.storageDirectory());
    // Registering runs initialize(). The proxy is also kept in account_, so the destructor can
    // close the save without a lookup.
    KLG::registerProxy(AccountProxy::NAME, account_);
    initDisplay();
}

void ApplicationStartup::initDisplay() {
    host::Platform& platform = _main.platform();
    Config::screenWidth = platform.host.fullScreenWidth();
    Config::screenHeight = platform.host.fullScreenHeight();
    root_ = std::make_shared<ApplicationRoot>();
    platform.stage->addChild(root_);
    // Held weakly: the listener sits on the root, and a shared pointer would keep the account
    // alive as long as the listener.
    root_->addEventListener("enterFrame", [account = std::weak_ptr(account_)](display::Event&) {
        if (const auto save = account.lock()) save->frame();
    });
    // The advert placeholders are labelled in the game's own font, registered by the root.
    platform.ads.setLabelFont(Config::FONTNAME);
    onRoodCreated();
}

void ApplicationStartup::onRoodCreated() {
    auto group = std::make_shared<TKAssetsGroup>(UITOOLS_GROUP, "ui");
    group->textureAtlases.emplace_back(AssetsENUM::UITOOLS, AssetsENUM::UITOOLS_XML);
    // Added before loadGroup(), so that a failure reported during that call is heard too.
    loadErrorListener_ = KLG::assetMan()->addLoadErrorListener([this](const AssetLoadErrorVO& failure) { onInterfaceFailed(failure); });
    KLG::assetMan()->loadGroup(group, [this](const std::vector<std::any>&) { initEngines(); });
    KLG::soundMan()->addInterfaceSound(TAP_SOUND);
}

void ApplicationStartup::initEngines() {
    // Only the interface atlas is vital, so later load failures must not reach failStartup(). The
    // zero tells the destructor that nothing is left to remove.
    KLG::assetMan()->removeLoadErrorListener(loadErrorListener_);
    loadErrorListener_ = 0;
    // Moves the screens out, so this step can be run only once.
    engine_ = std::make_shared<StateEngine>(std::move(screens_));
    // Registered before the ready callback, because Main's handler sends OPEN_MAINMENU from it.
    KLG::regFiniteStateMachine(engine_);
    ApiManager::create(std::make_shared<AdNetworkExtension>(_main.platform().ads));
    if (onReady) onReady();
}

void ApplicationStartup::onInterfaceFailed(const AssetLoadErrorVO& failure) {
    // The listener is not tied to one group, so failures of other groups are filtered out here.
    if (failure.groupName != UITOOLS_GROUP) return;
    _main.failStartup("The game could not load its interface (" + failure.source + ").");
}
