#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/FrameClock.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "platform/host/ListenerList.hpp"
#include "platform/host/Timer.hpp"

namespace host {

enum class AppEvent { activate, deactivate, exiting };

// The application host as the game sees it: lifecycle events, the BACK key with its
// default action, the screen, the storage directory, the browser, the frame rate, the
// millisecond clock and frame-counted timers. The window and the runner feed it; it
// never talks to the window itself.
class Host {
public:
    struct Settings {
        std::filesystem::path storageDirectory;
        int fullScreenWidth = 1136;
        int fullScreenHeight = 768;
        bool headless = false;  // a headless run opens no browser, it only logs the address
    };

    Host(const FrameClock& clock, Settings settings, std::ostream& log);

    // Keeps the screen on while the game runs.
    void keepAwake();

    int addEventListener(AppEvent type, std::function<void()> listener);
    void removeEventListener(int id);

    // Key-down listeners hear a key in the order they were added.
    int addKeyDownListener(std::function<void(KeyboardEvent&)> listener);
    void removeKeyDownListener(int id);

    // Delivers a key-down. BACK that no listener prevented leaves the game.
    void keyDown(int keyCode);

    // Focus lost or gained, minimised or restored. Only a change is announced, so losing
    // focus and then being minimised deactivates once.
    void setActive(bool active);
    bool active() const { return active_; }

    // Announces "exiting" once, when the loop is about to end.
    void exit();

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The drawable size of the window in pixels (headless: the --size).
    int fullScreenWidth() const { return width_; }
    int fullScreenHeight() const { return height_; }
    void setFullScreenSize(int width, int height);

    const std::filesystem::path& storageDirectory() const { return storageDirectory_; }

    // Opens a page in the browser through SDL, never through a shell. False when it failed.
    bool openURL(const std::string& url);

    int frameRate() const { return clock_.fps(); }

    // Milliseconds of game time since the start, whole.
    std::int64_t getTimer() const { return clock_.milliseconds(); }

    // A timer driven by this host's frames; it ticks once started.
    std::shared_ptr<Timer> createTimer(double delaySeconds, int repeatCount = 0);
    // One frame has passed for every timer still held by someone.
    void advanceTimers();

private:
    ListenerList<>& listenersFor(AppEvent type);

    const FrameClock& clock_;
    std::ostream& log_;
    std::filesystem::path storageDirectory_;
    int width_;
    int height_;
    bool headless_;
    bool active_ = true;
    bool exited_ = false;
    bool quitRequested_ = false;
    ListenerList<> activate_;
    ListenerList<> deactivate_;
    ListenerList<> exiting_;
    ListenerList<KeyboardEvent&> keyDown_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

}  // namespace host
