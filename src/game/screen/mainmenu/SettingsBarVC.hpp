#pragma once
#include <memory>

#include "game/screen/mainmenu/CheckButtonVC.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class MainMenuScreen;

// The main menu's settings bar: a panel with the music and sound switches and the info
// button, sliding out from under the settings button. It draws only inside a clip
// fixed when it is built, so a closed bar (content pulled left by its own width) shows
// nothing and takes no tap.
class SettingsBarVC : public display::Sprite {
public:
    SettingsBarVC(const display::TextureAtlas& mainAtlas, MainMenuScreen* mainMenu);

    std::string_view className() const override { return "SettingsBarVC"; }

    // Each stops a slide under way and slides the content from where it stands.
    void open();
    void close();
    bool opened = false;

    void dispose() override;

    std::shared_ptr<CheckButtonVC> musicCheckBtn;
    std::shared_ptr<CheckButtonVC> fxCheckBtn;
    std::shared_ptr<display::Sprite> mainContent;
    MainMenuScreen* mainMenu;  // the owning screen

    // Seconds a slide takes.
    static constexpr double kSlideTime = 0.4;
    // The clip starts this far right of the bar's origin, under the settings button.
    static constexpr double kClipLeft = 38;

private:
    void slideTo(double x);
    void onTriggered(display::Event& event);

    display::ListenerId triggeredListener_ = 0;
};
