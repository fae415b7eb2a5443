/*
 * Opens an SDL window and turns its event queue into calls on the host and on the sinks in Input.
 * pollEvents drains the queue and passes window, mouse and finger events to their helpers. Mouse
 * and fingers share one touch sink, told apart by pointer id, with positions scaled to drawable
 * pixels. A mouse press is remembered until a release, a new press or the loss of the window's
 * focus ends it, so that the sink gets an end for it.
 */
#include "platform/host/Window.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace host {

Window::Window(int width, int height, const std::string& title, std::ostream& log) : log_(log) {
    // Both landscape directions are named, so a phone may be turned either way round but not
    // upright.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 480, 320);
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
}

void Window::drawableSize(int& width, int& height) const {
    // The renderer's output size is preferred; without a renderer, or when the query fails, the
    // window's own size in pixels stands in.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window_); renderer && SDL_GetRendererOutputSize(renderer, &width, &height) == 0) {
        return;
    }
    SDL_GetWindowSizeInPixels(window_, &width, &height);
}

void Window::toggleFullScreen() {
    // The desktop kind of full screen keeps the display's current mode. A refused switch is only
    // logged, and the window stays as it was.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log_ << "cannot switch full screen: " << SDL_GetError() << '\n';
    }
}

void Window::pollEvents(Host& host, const Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                host.requestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                host.setActive(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                host.setActive(true);
                break;
            case SDL_WINDOWEVENT:
                window(event.window, host, input.touch);
                break;
            case SDL_KEYDOWN:
                // A held key keeps sending key-down events. Dropping the repeats stops a held F11
                // from flipping back and forth and a held Escape from sending BACK again and
                // again.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) {
                    toggleFullScreen();
                } else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ||
                           event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                    input.back();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                mouse(event, input.touch);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                finger(event, input.touch);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // After either event, textures used as render targets have lost their contents;
                // after a device reset the other textures have too.
                input.deviceReset();
                break;
            default:
                break;
        }
    }
}

void Window::window(const SDL_WindowEvent& event, Host& host, const TouchSink& touch) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The button may be let go where this window never hears it: the press ends
            // now, as a phone ends a touch when the game is interrupted.
            endMousePress(touch);
            host.setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            host.setActive(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = 0, height = 0;
            // The size is asked for afresh because the event carries it in window units, while the
            // host is given pixels.
            drawableSize(width, height);
            host.setFullScreenSize(width, height);
            break;
        }
        default:
            break;
    }
}

void Window::mouse(const SDL_Event& event, const TouchSink& touch) {
    // A finger on a touch screen also arrives as a mouse; it is already a touch of its own.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    drawableSize(pixelsW, pixelsH);
    // Mouse positions come in window units. With a window 800 wide and a drawable 1600 wide, sx is
    // 2, so a click at 100 lands on pixel 200. The max keeps a zero window size from dividing.
    const double sx = double(pixelsW) / std::max(1, windowW);
    const double sy = double(pixelsH) / std::max(1, windowH);
    if (event.type == SDL_MOUSEMOTION) {
        // Moving with no button held is hovering, which has no counterpart among touches.
        if (!mouseDown_) return;
        mouseX_ = event.motion.x * sx;
        mouseY_ = event.motion.y * sy;
        touch(0, display::TouchPhase::Moved, mouseX_, mouseY_);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const double x = event.button.x * sx, y = event.button.y * sy;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press whose release was lost ends before the new one begins, so the new press
        // is never taken for the old one's release.
        endMousePress(touch);
        mouseDown_ = true;
        mouseX_ = x;
        mouseY_ = y;
        touch(0, display::TouchPhase::Began, x, y);
    } else if (mouseDown_) {
        // Reached only while a press is held. If losing focus has already ended it, a late release
        // is dropped and the sink gets no second Ended.
        mouseDown_ = false;
        touch(0, display::TouchPhase::Ended, x, y);
    }
}

// Does nothing when no press is held, so callers need not check first.
void Window::endMousePress(const TouchSink& touch) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    touch(0, display::TouchPhase::Ended, mouseX_, mouseY_);
}

void Window::finger(const SDL_Event& event, const TouchSink& touch) {
    int width = 0, height = 0;
    drawableSize(width, height);
    // SDL gives finger positions as fractions of the window: 0.5 on a drawable 1920 wide is pixel
    // 960.
    const double x = event.tfinger.x * width, y = event.tfinger.y * height;
    const SDL_FingerID id = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        if (fingers_.count(id)) return;
        // Ids count up from 1, as 0 is the mouse, and are not handed out again: a finger lifted
        // and put back is a new pointer.
        fingers_[id] = nextPointer_++;
        touch(fingers_[id], display::TouchPhase::Began, x, y);
        return;
    }
    auto found = fingers_.find(id);
    // A move or lift of a finger whose down was not seen here has no pointer id and is ignored.
    if (found == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        touch(found->second, display::TouchPhase::Moved, x, y);
    } else {
        touch(found->second, display::TouchPhase::Ended, x, y);
        fingers_.erase(found);
    }
}

}  // namespace host
