/*
 * Sums clock time and, on reaching the delay, marks itself done and leaves the juggler before
 * running its function once.
 */
#include "platform/tween/DelayedCall.hpp"

namespace tween {

DelayedCall::DelayedCall(std::function<void()> call, double delay) : call_(std::move(call)), totalTime_(delay) {}

void DelayedCall::advanceTime(double seconds) {
    if (done_) return;
    currentTime_ += seconds;
    if (!reached(currentTime_, totalTime_)) return;
    currentTime_ = totalTime_;
    done_ = true;
    removeFromJuggler();
    if (call_) call_();
}

}  // namespace tween
