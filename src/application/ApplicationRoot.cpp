/*
 * Sets up the game's screen root and its loading panel. Construction makes the panel, publishes
 * the root through instance() and registers both built-in fonts, so text made later can name them.
 * The panel is made once and then only added to or removed from the display list.
 */
#include "application/ApplicationRoot.hpp"

#include <stdexcept>
#include <string>

#include "assets/EmbededAssets.hpp"
#include "core/display/BuiltinTexture.hpp"
#include "game/arcade/core/display/IArcadeGameScreen.hpp"
#include "game/core/display/screens/IClassicGameScreen.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/TextField.hpp"
#include "utils/Trace.hpp"

ApplicationRoot* ApplicationRoot::_instance = nullptr;

namespace {

// The face name comes from the font's own descriptor ("TR Dawn Castle", "GoalFont").
void registerFont(EmbededAssets::Bytes picture, std::string_view descriptor, const std::string& name) {
    // Caught for each font, so a broken picture or descriptor is logged and the other font is
    // still tried.
    try {
        auto font = std::make_shared<display::BitmapFont>(BuiltinTexture::make(picture, name), descriptor, name);
        display::TextField::registerBitmapFont(std::move(font));
    } catch (const std::exception& e) {
        Trace::line("Load Error built-in font " + name + ": " + e.what());
    }
}

}  // namespace

ApplicationRoot::ApplicationRoot() {
    loadingPanel = std::make_shared<LoadingPanelVC>();
    _instance = this;
    registerFonts();
}

ApplicationRoot::~ApplicationRoot() {
    // A newer root may have taken the pointer over; it is then left alone.
    if (_instance == this) _instance = nullptr;
}

void ApplicationRoot::registerFonts() {
    registerFont(EmbededAssets::FontTexture(), EmbededAssets::FontXML(), "FontXML");
    registerFont(EmbededAssets::GoalFontTexture(), EmbededAssets::GoalFontXML(), "GoalFontXML");
}

void ApplicationRoot::showLoader() { addChild(loadingPanel); }

void ApplicationRoot::hideLoader() {
    if (contains(loadingPanel)) removeChild(loadingPanel);
}

bool ApplicationRoot::isGameScreen(const display::DisplayObject& screen) const {
    // Casts across to the screen interfaces: a new kind of play screen counts only if it
    // implements one of the two.
    return dynamic_cast<const IClassicGameScreen*>(&screen) || dynamic_cast<const IArcadeGameScreen*>(&screen);
}
