#pragma once
#include <memory>
#include <string>

#include "core/display/BaseApplicationScreen.hpp"
#include "game/library/charecters/AnimatedDragonFly.hpp"
#include "game/screen/mainmenu/CloudAnima.hpp"
#include "game/screen/mainmenu/CreditPopup.hpp"
#include "game/screen/mainmenu/MMAssetGroup.hpp"
#include "core/display/ScreenGroupLoad.hpp"
#include "game/screen/mainmenu/SettingsBarVC.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"

// The first screen: the story and arcade buttons, the social link, the settings bar with
// its mutes and the credits, over a pond scene with drifting clouds and a dragonfly, to
// the menu music. It builds once its own asset group has loaded behind the loading panel
// and announces "onloaded"; every tap on it plays the tap sound.
class MainMenuScreen : public BaseApplicationScreen {
public:
    inline static const std::string NAME = "mainmenu";

    MainMenuScreen();

    std::string_view className() const override { return "MainMenuScreen"; }

    // The build step, run when the group has loaded.
    void initObjects();
    void showCredit();
    void closeCredit(CreditPopup* creditScreen);
    // The screen asked for could not load: the music that the change stopped and dropped
    // is registered and plays again.
    void keptOnScreen() override;
    void dispose() override;

    std::shared_ptr<MMAssetGroup> assetsGroup;
    std::shared_ptr<display::TextureAtlas> mainAtlas;
    std::shared_ptr<SettingsBarVC> settingsBar;
    std::shared_ptr<AnimatedDragonFly> animatedDragon2;
    std::shared_ptr<CloudAnima> clouder;
    std::shared_ptr<display::Image> fronter;

private:
    void onTriggered(display::Event& event);
    static void registerSounds();
    static void playMusic();

    ScreenGroupLoad groupLoad_;
    display::ListenerId triggeredListener_ = 0;
};
