#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Sprite.hpp"

// The root of the display tree: a registry of screens by name and the navigation between
// them. A play screen replaces the screen shown at once; any other screen is added on top
// and swapped in when it announces "onloaded".
class KLApplicationRoot : public display::Sprite {
public:
    using ScreenFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

    // A registry entry: a screen class or factory (made when navigated to), or a screen.
    class ScreenEntry {
    public:
        ScreenEntry(ScreenFactory factory) : factory_(std::move(factory)) {}
        template <class T>
        ScreenEntry(std::shared_ptr<T> screen) : screen_(std::move(screen)) {}

        // The screen; null when the factory gives none.
        std::shared_ptr<display::DisplayObject> make() const { return factory_ ? factory_() : screen_; }
        std::string textForm() const;

    private:
        ScreenFactory factory_;
        std::shared_ptr<display::DisplayObject> screen_;
    };

    std::string_view className() const override { return "KLApplicationRoot"; }

    // A taken name writes "it has been already registered (name)" and keeps the old entry.
    void addScreen(const std::string& screenname, ScreenEntry screen);
    // A name not registered writes "there wasn't already " + name.
    void removeScreen(const std::string& screenName);
    bool hasScreen(std::string_view screenName) const;

    // Shows the screen registered under the name; an unregistered name does nothing.
    // Throws std::logic_error when the entry gives no display object. Without restart,
    // the name of the screen left is unregistered.
    void navigateScreen(const std::string& screenName, bool restart = false);
    // Gives up the menu screen awaited (its group could not be loaded): it goes, and the
    // screen shown stays, registered under its name again, and is told it was kept.
    void cancelPendingScreen();
    // Shows a screen at once, outside the registry.
    void openScreen(const std::string& screenName, ScreenEntry screen, bool disposeOld = true);

    const std::shared_ptr<display::DisplayObject>& currentScreen() const { return _currentScreen; }
    const std::string& currentScreenName() const { return _currentScreenName; }
    // The menu screen added and awaiting its "onloaded"; null when none.
    const std::shared_ptr<display::DisplayObject>& pendingScreen() const { return newScreen; }
    // How often a screen has come up as the one shown; a screen kept when the one asked
    // for in its place could not load counts as shown again.
    std::uint64_t screensShown() const { return screensShown_; }

    void dispose() override;

protected:
    // Play screens replace the screen shown at once; the game's root knows which they are.
    virtual bool isGameScreen(const display::DisplayObject& screen) const { (void)screen; return false; }

private:
    void onAdded(display::Event& event);
    void swapInPendingScreen();
    void replaceCurrent(std::shared_ptr<display::DisplayObject> screen);
    void dropPendingScreen();
    void listScreens() const;

    std::shared_ptr<display::DisplayObject> _currentScreen;
    std::string _currentScreenName;
    std::string shownScreenName_;  // the registry name of _currentScreen
    std::shared_ptr<display::DisplayObject> newScreen;
    display::ListenerId newScreenListener_ = 0;
    std::uint64_t screensShown_ = 0;
    std::map<std::string, ScreenEntry, std::less<>> screens;
};

// The text form of an object of the system in debug lines: "[object ClassName]".
std::string textForm(const display::DisplayObject* object);
