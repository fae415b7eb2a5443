#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/ProgramInfo.hpp"
#include "runtime/eng/params/StateEngineClasses.hpp"

namespace host {
struct Platform;
class KeyboardEvent;
class Timer;
}
class ApplicationStartup;

// The entry object, on the host's own display list above everything the game draws. It
// shows the built-in splash until the main menu removes it, keeps the device awake, turns
// the host's deactivation into a pause and runs the start-up.
class Main : public display::Sprite {
public:
    Main(host::Platform& platform, StateEngineClasses screens);
    ~Main() override;

    static Main* instance() { return instance_; }

    // What the runner is told the program is: its name, window title, per-user storage
    // folder and the game's frame rate.
    static host::ProgramInfo program();

    std::string_view className() const override { return "Main"; }

    host::Platform& platform() const { return platform_; }

    // Logs "application ready" and opens the main menu.
    void onReadyApplication();
    // Takes the splash away and lets its picture go; later calls do nothing.
    void removeSplash();
    bool splashRemoved() const { return splashRemoved_; }
    const std::shared_ptr<display::Image>& splashScreen() const { return splashScreen_; }

    // The start-up cannot go on: the message replaces the splash for the player and the
    // game leaves after a few seconds, with a failed status.
    void failStartup(const std::string& message);
    bool failed() const { return failed_; }

    // The run ends: the game's services go while the platform they borrow still exists.
    void shutdown();

    // Seconds the start-up failure stays on screen before the game leaves.
    static constexpr int FAILURE_SECONDS = 3;

private:
    void initialize();
    void fitSplash();
    void onDeactivate();
    void onActivate();
    void onKeyDown(host::KeyboardEvent& event);

    static Main* instance_;

    host::Platform& platform_;
    StateEngineClasses screens_;
    std::shared_ptr<display::Image> splashScreen_;
    bool splashRemoved_ = false;
    bool failed_ = false;
    std::shared_ptr<display::TextField> failure_;
    std::unique_ptr<ApplicationStartup> startup_;
    int deactivateListener_ = 0;
    int activateListener_ = 0;
    int exitingListener_ = 0;
    int keyDownListener_ = 0;
    std::shared_ptr<host::Timer> failureTimer_;
};
