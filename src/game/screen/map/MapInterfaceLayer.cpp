/*
 * Lays the quit button and the properties panel over the map and reports a wish to leave. A tap on
 * quit and the BACK key both end in one bubbling QUIT_SELECTED event, and the owner decides what
 * follows. init() must run before either can be heard; the level calls only update the panel and
 * the stored level.
 */
#include "game/screen/map/MapInterfaceLayer.hpp"

#include "Main.hpp"
#include "game/screen/map/components/PropertiesPanel.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Platform.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "sys/Config.hpp"

namespace {

// Null when there is no Main instance; the layer then works without the BACK key.
host::Host* hostApplication() {
    Main* main = Main::instance();
    return main ? &main->platform().host : nullptr;
}

}  // namespace

MapInterfaceLayer::MapInterfaceLayer(std::shared_ptr<display::TextureAtlas> uiTools_,
                                     std::shared_ptr<MapProxy> mapProxy_)
    : mapProxy(std::move(mapProxy_)), uiTools(std::move(uiTools_)) {
    propPanel = std::make_shared<PropertiesPanel>();
}

// The key callback holds a plain `this`, so it must be gone even if the layer is destroyed without
// dispose().
MapInterfaceLayer::~MapInterfaceLayer() { stopKeyListening(); }

void MapInterfaceLayer::init(const LevelDataVO& levelData) {
    currentLevel = levelData;
    quitButton_ = std::make_shared<display::Button>(uiTools ? uiTools->getTexture("quitButton") : nullptr);
    quitButton_->setName(QUIT);
    // Keeps 20 free at the right edge: a screen 1024 wide and a button 80 wide give x 924.
    quitButton_->setX(Config::screenWidth - (quitButton_->width() + 20));
    quitButton_->setY(20);
    addChild(quitButton_);
    propPanel->setX(20);
    propPanel->setY(20);
    addChild(propPanel);
    addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
    host_ = hostApplication();
    if (host_) keyListener_ = host_->addKeyDownListener([this](host::KeyboardEvent& event) { onKeyDown(event); });
}

void MapInterfaceLayer::levelSelectedForInfo(const LevelDataVO& levelData,
                                             std::shared_ptr<UserLevelDataVO> levelUserData, bool isPlayed) {
    currentLevel = levelData;
    currentLevelUserData = std::move(levelUserData);
    propPanel->caption(currentLevel.title);
    // The caption is set either way, but the panel shows just for a level that has been played.
    propPanel->setVisible(isPlayed);
}

void MapInterfaceLayer::selectLevelPart(int partIndex) {
    // partIndex counts from 0, so index 0 of "Pond" reads "Pond / 1". Building on the stored title
    // keeps repeated calls from piling up suffixes.
    propPanel->caption(currentLevel.title + " / " + std::to_string(partIndex + 1));
}

void MapInterfaceLayer::onTriggered(display::Event& event) {
    const display::DisplayObject* target = event.targetObject();
    if (target && target->name() == QUIT) dispatchEventWith(QUIT_SELECTED, true);
}

void MapInterfaceLayer::onKeyDown(host::KeyboardEvent& event) {
    if (event.keyCode() != host::backKeyCode) return;
    // The map owns BACK while it is up, also while it ignores it (a slide, or a screen
    // already asked for): the host must never leave the game from here.
    event.preventDefault();
    event.stopImmediatePropagation();
    dispatchEventWith(QUIT_SELECTED, true);
}

void MapInterfaceLayer::stopKeyListening() {
    if (host_ && keyListener_) host_->removeKeyDownListener(keyListener_);
    // Cleared so that the destructor can run this again after dispose() without effect.
    host_ = nullptr;
    keyListener_ = 0;
}

void MapInterfaceLayer::dispose() {
    stopKeyListening();
    // Removed by type, because init() keeps no id for this listener.
    removeEventListeners("triggered");
    display::Sprite::dispose();
}
