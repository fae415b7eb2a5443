#include "game/screen/endgame/EndGameStoryScreen.hpp"

#include "KLG.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "platform/display/Button.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

EndGameStoryScreen::EndGameStoryScreen() : assetsGroup(std::make_shared<EGSAssetGroup>()) {
    groupLoad_.start(*this, assetsGroup, [this] { initObjects(); });
}

void EndGameStoryScreen::initObjects() {
    auto picture = std::make_shared<display::Button>(KLG::assetMan()->getTexture(EGSAssetGroup::BG));
    picture->setScaleWhenDown(1);
    addChild(picture);
    triggeredListener_ = addEventListener("triggered", [this](display::Event&) { onTriggered(); });
    dispatchEventWith(ONLOADED);
    Config::setToScreen(*this);
}

// Only the first tap counts: the main menu replaces this screen on a later frame. Like
// every button of the game, the picture plays the tap sound.
void EndGameStoryScreen::onTriggered() {
    KLG::soundMan()->playInterface(SoundList::TAB_01);
    removeEventListener("triggered", triggeredListener_);
    triggeredListener_ = 0;
    sendState(ApplicationStates::OPEN_MAINMENU);
}

void EndGameStoryScreen::dispose() {
    console("disposing...", *this);
    KLG::assetMan()->removeAssetGroup(NAME);
    BaseApplicationScreen::dispose();
}
