#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <map>
#include <ostream>

#include "platform/display/TouchPhase.hpp"
#include "platform/host/Host.hpp"

namespace host {

// The game window: landscape, resizable, F11 toggles full screen. It turns SDL's events
// into what the host and the stage hear: the mouse and fingers become touches in
// drawable pixels, Escape and the phone's back key become BACK, focus and minimising
// become deactivate and activate.
class Window {
public:
    using TouchSink = std::function<void(int pointerId, display::TouchPhase phase, double x, double y)>;

    // Where input goes: the runner hands touches and BACK to the advert overlay first.
    struct Input {
        TouchSink touch;
        std::function<void()> back;
        std::function<void()> deviceReset;  // the graphics context was lost
    };

    // Throws std::runtime_error when SDL cannot open a window.
    Window(int width, int height, const std::string& title, std::ostream& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }

    // The drawable size in pixels, which is what the renderer fills.
    void drawableSize(int& width, int& height) const;

    // Handles the events waiting: lifecycle, quit and resizes go to the host, the rest to `input`.
    void pollEvents(Host& host, const Input& input);

    void toggleFullScreen();

private:
    void mouse(const SDL_Event& event, const TouchSink& touch);
    void finger(const SDL_Event& event, const TouchSink& touch);
    void window(const SDL_WindowEvent& event, Host& host, const TouchSink& touch);
    // Ends a held mouse press where the pointer was last seen.
    void endMousePress(const TouchSink& touch);

    SDL_Window* window_ = nullptr;
    std::ostream& log_;
    bool mouseDown_ = false;
    double mouseX_ = 0, mouseY_ = 0;  // where the held press was last seen, in pixels
    std::map<SDL_FingerID, int> fingers_;  // finger → pointer id (the mouse is pointer 0)
    int nextPointer_ = 1;
};

}  // namespace host
