#pragma once
#include <cstdint>
#include <functional>

#include "platform/host/ListenerList.hpp"

namespace host {

// A timer that ticks ("timer") every `delay` seconds of game time, counted in frames of
// the fixed-step loop: a one-second timer at 60 fps ticks every 60th frame. A repeat
// count of 0 ticks until stopped; otherwise the timer stops itself after that many ticks.
class Timer {
public:
    Timer(int fps, double delaySeconds, int repeatCount = 0);

    int addTimerListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeTimerListener(int id) { listeners_.remove(id); }

    // Starting again after a stop goes on from where the timer stood.
    void start() { running_ = true; }
    void stop() { running_ = false; }
    // Stops and forgets the ticks counted and the part of a period already run.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    double delay() const { return delaySeconds_; }
    std::int64_t periodFrames() const { return periodFrames_; }

    // One frame of the loop has passed.
    void advanceFrame();

private:
    double delaySeconds_;
    int repeatCount_;
    std::int64_t periodFrames_;
    std::int64_t framesIntoPeriod_ = 0;
    int currentCount_ = 0;
    bool running_ = false;
    ListenerList<> listeners_;
};

}  // namespace host
