/*
 * Keeps the application's state towards the system: lifecycle and key listeners, screen size,
 * active flag and timers. Calls such as keyDown, setActive and exit turn outside events into
 * listener calls, and repeated state changes are swallowed. Timers advance only when advanceTimers
 * is called, so they count frames and not real time.
 */
#include "platform/host/Host.hpp"

#include <SDL.h>

namespace host {

namespace {

// Ids of lifecycle listeners carry their event in the low bits, so that one remove call
// serves all three lists.
constexpr int eventBits = 2;

int eventIndex(AppEvent type) { return int(type); }

}  // namespace

Host::Host(const FrameClock& clock, Settings settings, std::ostream& log)
    : clock_(clock),
      log_(log),
      storageDirectory_(std::move(settings.storageDirectory)),
      width_(settings.fullScreenWidth),
      height_(settings.fullScreenHeight),
      headless_(settings.headless) {}

void Host::keepAwake() { SDL_DisableScreenSaver(); }

ListenerList<>& Host::listenersFor(AppEvent type) {
    switch (type) {
        case AppEvent::activate: return activate_;
        case AppEvent::deactivate: return deactivate_;
        case AppEvent::exiting: break;
    }
    return exiting_;
}

// With list id 5 and event index 1 the caller gets (5 << 2) | 1 = 21, and removal reads back 21 &
// 3 = 1 and 21 >> 2 = 5. Event values therefore have to stay within 0 to 3.
int Host::addEventListener(AppEvent type, std::function<void()> listener) {
    return (listenersFor(type).add(std::move(listener)) << eventBits) | eventIndex(type);
}

void Host::removeEventListener(int id) {
    const auto type = AppEvent(id & ((1 << eventBits) - 1));
    // An id whose low bits name no event is ignored. Without this test listenersFor would fall
    // through to the exiting list and remove from there.
    if (type != AppEvent::activate && type != AppEvent::deactivate && type != AppEvent::exiting) return;
    listenersFor(type).remove(id >> eventBits);
}

int Host::addKeyDownListener(std::function<void(KeyboardEvent&)> listener) {
    return keyDown_.add(std::move(listener));
}

void Host::removeKeyDownListener(int id) { keyDown_.remove(id); }

void Host::keyDown(int keyCode) {
    KeyboardEvent event(keyCode);
    keyDown_.dispatchUntil([&event] { return event.isPropagationStopped(); }, event);
    // Stopping propagation is not enough to keep the game open: a listener that handles BACK must
    // also prevent the default.
    if (keyCode == backKeyCode && !event.isDefaultPrevented()) {
        log_ << "BACK not handled: leaving the game\n";
        requestQuit();
    }
}

void Host::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    listenersFor(active ? AppEvent::activate : AppEvent::deactivate).dispatch();
}

void Host::exit() {
    if (exited_) return;
    // Set before the dispatch, so that a listener calling exit again does not start a second
    // round.
    exited_ = true;
    exiting_.dispatch();
}

void Host::setFullScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

bool Host::openURL(const std::string& url) {
    if (headless_) {
        log_ << "open URL (not opened in a headless run): " << url << '\n';
        // Reports success, so the caller takes the same path as when a browser opens.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_ << "cannot open URL " << url << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

std::shared_ptr<Timer> Host::createTimer(double delaySeconds, int repeatCount) {
    auto timer = std::make_shared<Timer>(clock_.fps(), delaySeconds, repeatCount);
    // The list holds only a weak reference: the caller must keep the returned pointer, or the
    // timer ends with it.
    timers_.push_back(timer);
    return timer;
}

void Host::advanceTimers() {
    std::erase_if(timers_, [](const std::weak_ptr<Timer>& timer) { return timer.expired(); });
    // A timer's listener may create another timer: it is appended and first counts the
    // next frame. Walked by index over the count of now, so no copy is made each frame.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A timer released by an earlier listener in this same walk fails to lock and is skipped.
        if (auto timer = timers_[i].lock()) timer->advanceFrame();
    }
}

}  // namespace host
