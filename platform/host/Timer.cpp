#include "platform/host/Timer.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A period is a whole number of frames, at least one: a timer cannot tick twice in a frame.
std::int64_t framesFor(int fps, double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 1;
    const double frames = std::round(seconds * fps);
    if (frames >= 1e15) return std::int64_t(1e15);
    return std::max<std::int64_t>(1, std::int64_t(frames));
}

}  // namespace

Timer::Timer(int fps, double delaySeconds, int repeatCount)
    : delaySeconds_(delaySeconds),
      repeatCount_(std::max(0, repeatCount)),
      periodFrames_(framesFor(fps, delaySeconds)) {}

void Timer::reset() {
    running_ = false;
    currentCount_ = 0;
    framesIntoPeriod_ = 0;
}

void Timer::advanceFrame() {
    if (!running_) return;
    if (++framesIntoPeriod_ < periodFrames_) return;
    framesIntoPeriod_ = 0;
    ++currentCount_;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) running_ = false;
    listeners_.dispatch();
}

}  // namespace host
