#pragma once
#include <cstdint>

namespace host {

// Game time counted in frames of the fixed-step loop. Every clock the game reads (the
// millisecond clock, the one-second timer, tweens) follows it, so a headless run is the
// same every time.
class FrameClock {
public:
    explicit FrameClock(int fps) : fps_(fps) {}

    int fps() const { return fps_; }
    double frameSeconds() const { return 1.0 / fps_; }
    std::uint64_t frame() const { return frame_; }
    void tick() { ++frame_; }

    // Milliseconds since the program started, as a whole number.
    std::int64_t milliseconds() const { return std::int64_t(frame_ * 1000 / std::uint64_t(fps_)); }

private:
    int fps_;
    std::uint64_t frame_ = 0;
};

}  // namespace host
