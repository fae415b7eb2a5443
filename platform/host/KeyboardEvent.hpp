#pragma once

namespace host {

// The BACK key of a phone: Escape, SDL's AC_Back and the Android back key all arrive as it.
inline constexpr int backKeyCode = 16777238;

// A key-down as its listeners see it. A listener can cancel the host's default action
// (BACK leaves the game) and keep the later listeners from hearing the key.
class KeyboardEvent {
public:
    explicit KeyboardEvent(int keyCode) : keyCode_(keyCode) {}

    int keyCode() const { return keyCode_; }

    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    void stopImmediatePropagation() { propagationStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }

private:
    int keyCode_;
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
};

}  // namespace host
