#pragma once
#include <memory>

#include "core/display/KLApplicationRoot.hpp"
#include "game/playmenu/comonents/LoadingPanelVC.hpp"

// The game's screen root: the screen registry and navigation of its base, the play screen
// being played, the loading panel and the two built-in bitmap fonts.
class ApplicationRoot : public KLApplicationRoot {
public:
    // Builds the loading panel, becomes the instance and registers the fonts.
    ApplicationRoot();
    ~ApplicationRoot() override;

    static ApplicationRoot* instance() { return _instance; }

    std::string_view className() const override { return "ApplicationRoot"; }

    // Puts the loading panel on top of everything the root shows.
    void showLoader();
    // Takes it away; nothing when it is not shown.
    void hideLoader();
    bool loaderShown() const { return contains(loadingPanel); }

    // The story or arcade play screen being played; only the state engine writes it.
    std::shared_ptr<display::DisplayObject> currentGameScreen;
    std::shared_ptr<LoadingPanelVC> loadingPanel;

protected:
    bool isGameScreen(const display::DisplayObject& screen) const override;

private:
    static void registerFonts();

    static ApplicationRoot* _instance;
};
