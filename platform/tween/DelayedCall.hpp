#pragma once
#include <functional>

#include "platform/tween/Animatable.hpp"

namespace tween {

// Runs a function once after a delay of clock time, then leaves its juggler.
class DelayedCall : public Animatable {
public:
    DelayedCall(std::function<void()> call, double delay);

    void advanceTime(double seconds) override;
    bool isComplete() const { return done_; }
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }

private:
    std::function<void()> call_;
    double currentTime_ = 0;
    double totalTime_;
    bool done_ = false;
};

}  // namespace tween
