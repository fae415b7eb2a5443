#pragma once
#include <memory>

#include "core/display/ScreenBaseLayer.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace host {
class Host;
class KeyboardEvent;
}  // namespace host
class MMAssetGroup;
class MainMenuScreen;

// The credits over the main menu: a backdrop fitted to the screen, a shadow band, the
// credits text and a back button. The back button or the BACK key close it; while it is
// open BACK is its own (the host does not leave the game, later listeners do not hear it).
class CreditPopup : public display::Sprite {
public:
    // The popup cancels the transform of the fitted menu it is added to, so that its
    // backdrop is fitted to the screen once, exactly as a screen is.
    CreditPopup(const MMAssetGroup& assetsGroup, const display::TextureAtlas& toolAtlas, MainMenuScreen* mainMenu);

    std::string_view className() const override { return "CreditPopup"; }

    void dispose() override;

    std::shared_ptr<ScreenBaseLayer> holder;  // fitted to the screen; everything below lies in it
    std::shared_ptr<display::Image> backGround;
    std::shared_ptr<display::Image> yellowShadow;
    MainMenuScreen* mainMenu;
    std::shared_ptr<display::Button> backButton;
    std::shared_ptr<display::Image> text;

    // Room left between the back button and the visible area's top right corner.
    static constexpr double kBackButtonMargin = 20;

private:
    void onKeyDown(host::KeyboardEvent& event);
    void close();
    void stopListening();

    host::Host* host_;
    display::ListenerId backListener_ = 0;
    int keyListener_ = 0;
};
