/*
 * Keeps one screen as the current one and at most one menu screen waiting to take its place.
 * navigateScreen makes the requested screen; a play screen replaces the current one at once, while
 * another waits in newScreen until its ONLOADED event, or its announced flag, leads to
 * swapInPendingScreen. During the wait _currentScreenName already names the waiting screen and
 * shownScreenName_ still names the current one. cancelPendingScreen relies on that difference to
 * go back.
 */
#include "core/display/KLApplicationRoot.hpp"

#include <stdexcept>

#include "console.hpp"
#include "core/display/BaseApplicationScreen.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"

std::string textForm(const display::DisplayObject* object) {
    return object ? "[object " + std::string(object->className()) + "]" : "null";
}

// The factory is tested first, as in make(), and is not run just to describe the entry.
std::string KLApplicationRoot::ScreenEntry::textForm() const {
    return factory_ ? "function Function() {}" : ::textForm(screen_.get());
}

void KLApplicationRoot::addScreen(const std::string& screenname, ScreenEntry screen) {
    if (hasScreen(screenname)) {
        console("it has been already registered (" + screenname + ")", *this);
        return;
    }
    screens.emplace(screenname, std::move(screen));
}

// Drops only the registry's hold on a screen; the one being shown lives on through _currentScreen.
void KLApplicationRoot::removeScreen(const std::string& screenName) {
    auto it = screens.find(screenName);
    if (it == screens.end()) {
        console("there wasn't already " + screenName, *this);
        return;
    }
    screens.erase(it);
}

bool KLApplicationRoot::hasScreen(std::string_view screenName) const { return screens.find(screenName) != screens.end(); }

void KLApplicationRoot::navigateScreen(const std::string& screenName, bool restart) {
    auto it = screens.find(screenName);
    if (it == screens.end()) return;
    // Made before any name is removed: removeScreen may erase the entry that the iterator points
    // to, and a null result has to throw while the names and screens are still as they were.
    std::shared_ptr<display::DisplayObject> screen = it->second.make();
    if (!screen) {
        throw std::logic_error(screenName + " is not a display object of the display framework");
    }
    if (!restart) removeScreen(_currentScreenName);
    _currentScreenName = screenName;

    if (screen == _currentScreen) {
        // Already shown: nothing to swap; it is the screen asked for, up.
        ++screensShown_;
    } else if (isGameScreen(*screen)) {
        dropPendingScreen();
        replaceCurrent(std::move(screen));
        shownScreenName_ = screenName;
    } else if (screen != newScreen) {
        // A menu screen superseded before it was ready would stay under the next one for
        // the rest of the run, listening and holding its group: it goes now.
        dropPendingScreen();
        addChild(screen);
        newScreen = screen;
        newScreenListener_ = screen->addEventListener(BaseApplicationScreen::ONLOADED,
                                                      [this](display::Event& event) { onAdded(event); });
        auto* menu = dynamic_cast<BaseApplicationScreen*>(screen.get());
        // A screen that announced while being constructed did so before the listener above
        // existed, so waiting for the event would never end.
        if (menu && menu->announced()) swapInPendingScreen();
    }
    listScreens();
}

// With disposeOld the old screen and its name go before the new one is made. Without it the old
// screen stays in the tree beneath the new one, and its registry entry is kept.
void KLApplicationRoot::openScreen(const std::string& screenName, ScreenEntry screen, bool disposeOld) {
    if (disposeOld && _currentScreen) {
        removeScreen(_currentScreenName);
        _currentScreen->removeFromParent(true);
        _currentScreen.reset();
    }
    std::shared_ptr<display::DisplayObject> made = screen.make();
    if (!made) throw std::logic_error(screenName + " is not a display object of the display framework");
    _currentScreen = made;
    _currentScreenName = screenName;
    shownScreenName_ = screenName;
    addChild(std::move(made));
    ++screensShown_;
}

void KLApplicationRoot::onAdded(display::Event& event) {
    // Only the awaited screen is listened to: a superseded one was let go with its listener.
    if (!newScreen || event.currentTargetObject() != newScreen.get()) return;
    swapInPendingScreen();
}

void KLApplicationRoot::swapInPendingScreen() {
    newScreen->removeEventListener(BaseApplicationScreen::ONLOADED, newScreenListener_);
    console("screen opened" + textForm(_currentScreen.get()), *this);
    sendState(ApplicationStates::REMOVE_CURRENT_GAMEASSETS);
    sendState(ApplicationStates::REMOVE_CURRENT_SOUNDS);
    // Held in a local so that newScreen is already null, and pendingScreen() reports none, while
    // the old screen is being removed.
    std::shared_ptr<display::DisplayObject> ready = std::move(newScreen);
    newScreen.reset();
    newScreenListener_ = 0;
    if (_currentScreen && _currentScreen != ready) _currentScreen->removeFromParent(true);
    _currentScreen = std::move(ready);
    shownScreenName_ = _currentScreenName;
    ++screensShown_;
}

// Say "map" is shown and "menu" is waiting, after a navigation without restart. "menu" is
// unregistered and dropped, the current name goes back to "map", and "map" is registered again,
// this time as the live screen object, so navigating to it finds the screen already shown.
void KLApplicationRoot::cancelPendingScreen() {
    if (!newScreen) return;
    removeScreen(_currentScreenName);
    dropPendingScreen();
    _currentScreenName = shownScreenName_;
    if (_currentScreen && !hasScreen(_currentScreenName)) addScreen(_currentScreenName, _currentScreen);
    ++screensShown_;
    if (auto* kept = dynamic_cast<BaseApplicationScreen*>(_currentScreen.get())) kept->keptOnScreen();
}

void KLApplicationRoot::replaceCurrent(std::shared_ptr<display::DisplayObject> screen) {
    if (_currentScreen) _currentScreen->removeFromParent(true);
    _currentScreen = screen;
    addChild(std::move(screen));
    ++screensShown_;
}

// Does nothing when no screen is waiting. The listener goes before the screen is removed, so a
// late announcement cannot reach onAdded.
void KLApplicationRoot::dropPendingScreen() {
    if (!newScreen) return;
    std::shared_ptr<display::DisplayObject> superseded = std::move(newScreen);
    newScreen.reset();
    superseded->removeEventListener(BaseApplicationScreen::ONLOADED, newScreenListener_);
    newScreenListener_ = 0;
    superseded->removeFromParent(true);
}

void KLApplicationRoot::listScreens() const {
    console("listing screens ", *this);
    console("----------------", *this);
    for (const auto& [name, entry] : screens) console("screen : " + entry.textForm(), *this);
}

// The waiting screen is taken out first, while its listener can still be removed. The current
// screen is only released here, and the base class disposes last.
void KLApplicationRoot::dispose() {
    dropPendingScreen();
    _currentScreen.reset();
    screens.clear();
    display::Sprite::dispose();
}
