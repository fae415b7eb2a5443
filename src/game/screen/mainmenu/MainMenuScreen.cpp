/*
 * Loads the menu's assets, builds the scene from them and turns button taps into application
 * states. The constructor registers the music and starts the load; initObjects() then fills the
 * members, which stay null until that point. Taps from all the buttons arrive at one listener,
 * which tells them apart by name. The credits popup is made on request and hands itself back
 * through closeCredit().
 */
#include "game/screen/mainmenu/MainMenuScreen.hpp"

#include "BuildSettings.hpp"
#include "KLG.hpp"
#include "Main.hpp"
#include "api/ApiNotificationList.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "game/screen/mainmenu/MainMenuSoundGroup.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Platform.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// Returns the object it was given, so that making, placing and adding can be one expression.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> object, double x, double y) {
    object->setX(x);
    object->setY(y);
    return object;
}

// The name is what onTriggered() compares, so the two must change together.
std::shared_ptr<display::Button> namedButton(const display::TextureAtlas& atlas, const char* picture, const char* name) {
    auto button = std::make_shared<display::Button>(atlas.getTexture(picture));
    button->setName(name);
    return button;
}

// Where the settings bar and its button sit; the social button stands above them.
constexpr double kSettingsX = 113;
constexpr double kSettingsY = 549;
}  // namespace

MainMenuScreen::MainMenuScreen() : assetsGroup(std::make_shared<MMAssetGroup>()) {
    // Registered before the load starts, so that the music is known by the time initObjects()
    // plays it.
    registerSounds();
    groupLoad_.start(*this, assetsGroup, [this] { initObjects(); });
}

void MainMenuScreen::registerSounds() {
    sendState(ApplicationStates::ADD_SOUND, std::shared_ptr<GameSoundsGroup>(std::make_shared<MainMenuSoundGroup>()));
}

void MainMenuScreen::playMusic() { KLG::soundMan()->playMusic(SoundList::MUSIC_MAIN, true); }

void MainMenuScreen::keptOnScreen() {
    if (isDisposed() || !mainAtlas) return;  // only a menu that was built had its music on
    registerSounds();
    playMusic();
}

void MainMenuScreen::initObjects() {
    TKAssetsManager& assets = *KLG::assetMan();
    mainAtlas = assets.getTextureAtlas(MMAssetGroup::ToolsAtlas);
    const display::TextureAtlas& atlas = *mainAtlas;

    // Children are added from back to front: the clouds go between the background and the front
    // picture, and the settings bar goes in before its button so that it slides out from beneath
    // it.
    addChild(std::make_shared<display::Image>(assets.getTexture(MMAssetGroup::BG)));
    clouder = placed(std::make_shared<CloudAnima>(assets.getTexture(MMAssetGroup::CLOUDER)), 74, 112);
    addChild(clouder);
    fronter = placed(std::make_shared<display::Image>(assets.getTexture(MMAssetGroup::FRONTER)), 3, 105);
    addChild(fronter);
    addChild(placed(namedButton(atlas, "PlayStoryButton", "story"), 714, 212));
    addChild(placed(namedButton(atlas, "PlayArcadeButton", "arcade"), 714, 341));
    settingsBar = placed(std::make_shared<SettingsBarVC>(atlas, this), kSettingsX, kSettingsY);
    addChild(settingsBar);
    auto social = namedButton(atlas, "facebookbtn", "facebook");
    // Leaves a gap of 20 above the settings button: a picture 80 high gets y = 549 - 80 - 20 =
    // 449.
    addChild(placed(social, 115, kSettingsY - social->height() - 20));
    auto settings = namedButton(atlas, "SettingsButton", "settings");
    settings->setScaleWhenDown(1);
    addChild(placed(settings, kSettingsX, kSettingsY));

    triggeredListener_ = addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
    dispatchEventWith(ONLOADED);

    playMusic();

    animatedDragon2 = std::make_shared<AnimatedDragonFly>();
    animatedDragon2->setScale(0.8);
    animatedDragon2->beginX = 700;
    animatedDragon2->beginY = 350;
    animatedDragon2->endX = 1024;
    animatedDragon2->endY = 700;
    animatedDragon2->setX(400);
    animatedDragon2->setY(400);
    animatedDragon2->speed = Math2::randomNumberRange(6, 9);
    // On top first: it keeps its frames going on the clock of the stage it is on.
    addChild(animatedDragon2);
    animatedDragon2->play();

    Config::setToScreen(*this);
    // The clouds start after the fit, because displayArea gives them their re-entry point and
    // start() already places the second cloud there.
    clouder->setRight(displayArea.right());
    clouder->start();
    if (Main::instance()) Main::instance()->removeSplash();
}

void MainMenuScreen::onTriggered(display::Event& event) {
    // Played before the name is looked at, so the bar's "music", "fx" and "info" buttons sound
    // too; they match no branch below because SettingsBarVC handles them itself.
    KLG::soundMan()->playInterface(SoundList::TAB_01);
    const display::DisplayObject* button = event.targetObject();
    if (!button) return;
    const std::string& name = button->name();
    if (name == "story") {
        sendState(ApplicationStates::OPEN_MAP);
    } else if (name == "facebook") {
        if (Main::instance()) Main::instance()->platform().host.openURL(build::socialUrl);
    } else if (name == "arcade") {
        sendState(GameStates::PLAY_ARCADE);
        // Shown when it arrives; nothing runs after it.
        ApiManager::instance()->pushState(ApiNotificationList::ADMOB_SHOW_FULSCREEN, CallBackParamVO{});
    } else if (name == "settings") {
        // `opened` changes when a slide begins, not when it ends, so a tap during a slide turns
        // the bar back.
        if (settingsBar->opened) {
            settingsBar->close();
        } else {
            settingsBar->open();
        }
    }
}

void MainMenuScreen::showCredit() {
    // The banner stays hidden while the credits are open; closeCredit() asks for it again, so the
    // two calls must stay paired.
    ApiManager::instance()->pushState(ApiNotificationList::ADMOB_HIDE_BANNER);
    // The popup reads this menu's scale and position in its constructor, so it has to be made
    // after the menu has been fitted.
    addChild(std::make_shared<CreditPopup>(*assetsGroup, *mainAtlas, this));
}

void MainMenuScreen::closeCredit(CreditPopup* creditScreen) {
    ApiManager::instance()->pushState(ApiNotificationList::ADMOB_SHOW_BANNER, std::string("bottomright"));
    // Passing true disposes the popup as well; the call comes from the popup's own close().
    removeChild(creditScreen, true);
}

void MainMenuScreen::dispose() {
    console("disposing...", *this);
    // The group is removed by the screen's NAME, which must stay equal to MMAssetGroup::NAME
    // ("mainmenu").
    KLG::assetMan()->removeAssetGroup(NAME);
    for (const std::shared_ptr<display::DisplayObject>& decoration :
         {std::shared_ptr<display::DisplayObject>(animatedDragon2), std::shared_ptr<display::DisplayObject>(clouder),
          std::shared_ptr<display::DisplayObject>(fronter)}) {
        // These are null when the screen is disposed before its group has loaded, and the listener
        // id below is then still 0.
        if (decoration) decoration->removeFromParent(true);
    }
    if (triggeredListener_ != 0) removeEventListener("triggered", triggeredListener_);
    triggeredListener_ = 0;
    BaseApplicationScreen::dispose();
}
