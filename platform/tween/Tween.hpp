#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animatable.hpp"
#include "platform/tween/Transition.hpp"

namespace display {
class DisplayObject;
}

namespace tween {

// Moves properties of a display object from their values at the tween's start (after
// its delay) to end values over a time, along a transition. A tween whose target has
// been disposed stops without calling anything.
class Tween : public Animatable, public std::enable_shared_from_this<Tween> {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Alpha, Rotation, Width, Height };
    using Args = std::vector<std::any>;
    using Callback = std::function<void(const Args&)>;

    Tween(std::shared_ptr<display::DisplayObject> target, double seconds,
          Transition transition = Transition::EaseOut);

    void animate(Property property, double endValue);
    void moveTo(double x, double y);
    void scaleTo(double scale);  // both axes
    void fadeTo(double alpha);

    void setDelay(double seconds);
    // How many times it runs; 0 runs for ever. Default 1.
    void setRepeatCount(int count) { repeatCount_ = count; }

    // Callbacks, with the argument list handed to them on each call.
    void onStart(Callback callback, Args args);
    void onUpdate(Callback callback, Args args);
    void onComplete(Callback callback, Args args);
    void onStart(std::function<void()> callback);
    void onUpdate(std::function<void()> callback);
    void onComplete(std::function<void()> callback);

    void advanceTime(double seconds) override;
    // Ends it at once, where it stands, without callbacks, and leaves the juggler.
    void stop();

    display::DisplayObject* target() const { return target_.get(); }
    Transition transition() const { return transition_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    double delay() const { return delay_; }
    double progress() const;  // eased ratio of the current pass
    bool isComplete() const { return complete_; }

protected:
    void addedToJuggler() override;

private:
    struct Channel {
        Property property;
        double start;
        double end;
    };
    struct Hook {
        Callback callback;
        Args args;
        void operator()() const {
            if (callback) callback(args);
        }
    };

    std::shared_ptr<display::DisplayObject> target_;
    double totalTime_;
    Transition transition_;
    std::vector<Channel> channels_;
    double currentTime_ = 0;
    double delay_ = 0;
    int repeatCount_ = 1;
    bool started_ = false;
    bool complete_ = false;
    Hook onStart_, onUpdate_, onComplete_;
};

}  // namespace tween
