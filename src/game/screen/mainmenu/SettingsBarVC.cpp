#include "game/screen/mainmenu/SettingsBarVC.hpp"

#include "KLG.hpp"
#include "game/screen/mainmenu/MainMenuScreen.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {
std::shared_ptr<display::Button> placed(std::shared_ptr<display::Button> button, const char* name, double x, double y) {
    button->setName(name);
    button->setX(x);
    button->setY(y);
    return button;
}
}  // namespace

SettingsBarVC::SettingsBarVC(const display::TextureAtlas& atlas, MainMenuScreen* menu)
    : musicCheckBtn(std::make_shared<CheckButtonVC>(atlas.getTexture("MuteMusicButton"), atlas.getTexture("MuteMusicButton_x"))),
      fxCheckBtn(std::make_shared<CheckButtonVC>(atlas.getTexture("MuteGameSounds"), atlas.getTexture("MuteGameSounds_x"))),
      mainContent(std::make_shared<display::Sprite>()),
      mainMenu(menu) {
    mainContent->addChild(std::make_shared<display::Image>(atlas.getTexture("MainMenuSettingsPanelBack")));
    mainContent->addChild(placed(musicCheckBtn, "music", 110, 12));
    mainContent->addChild(placed(fxCheckBtn, "fx", 200, 12));
    mainContent->addChild(placed(std::make_shared<display::Button>(atlas.getTexture("MainMenuInfoButton")), "info", 290, 12));
    addChild(mainContent);

    const double contentWidth = mainContent->width();
    setClipRect(display::Rectangle{kClipLeft, 0, contentWidth, mainContent->height()});
    mainContent->setX(-contentWidth);

    // The mutes live for the run: a menu built later shows the choices made before.
    musicCheckBtn->check(KLG::soundMan()->musicMute());
    fxCheckBtn->check(KLG::soundMan()->soundMute());

    triggeredListener_ = addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
}

void SettingsBarVC::open() {
    opened = true;
    slideTo(0);
}

void SettingsBarVC::close() {
    opened = false;
    slideTo(-mainContent->width());
}

void SettingsBarVC::slideTo(double x) {
    display::Stage* onStage = stage();
    if (!onStage) {
        mainContent->setX(x);
        return;
    }
    onStage->juggler().removeTweens(mainContent.get());
    onStage->juggler().tween(mainContent, kSlideTime, {{tween::Tween::Property::X, x}});
}

// The bar hears its buttons' taps before the screen does; the screen then plays the tap
// sound, so muting all sound silences the very tap that did it.
void SettingsBarVC::onTriggered(display::Event& event) {
    const display::DisplayObject* button = event.targetObject();
    if (!button) return;
    TKSoundManager& sounds = *KLG::soundMan();
    if (button->name() == "music") {
        musicCheckBtn->check(!musicCheckBtn->check());
        sounds.musicMute(musicCheckBtn->check());
    } else if (button->name() == "fx") {
        fxCheckBtn->check(!fxCheckBtn->check());
        sounds.soundMute(fxCheckBtn->check());
    } else if (button->name() == "info") {
        mainMenu->showCredit();
    }
}

// Disposing the content (with the other children) stops a slide under way.
void SettingsBarVC::dispose() {
    removeEventListener("triggered", triggeredListener_);
    display::Sprite::dispose();
}
