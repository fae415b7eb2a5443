#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/Animatable.hpp"
#include "platform/tween/Transition.hpp"
#include "platform/tween/Tween.hpp"

namespace display {
class DisplayObject;
}

namespace tween {

class DelayedCall;

// The animation clock. It holds each object once; removing one only blanks its slot,
// and the list is compacted as the next tick walks it, so objects may add and remove
// others (or themselves) while they advance. What is added during a tick starts on the
// next tick.
class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;
    ~Juggler();

    void add(std::shared_ptr<Animatable> object);  // null and objects held already: ignored
    void remove(const Animatable* object);
    template <class T>
    void remove(const std::shared_ptr<T>& object) {
        remove(static_cast<const Animatable*>(object.get()));
    }
    bool contains(const Animatable* object) const;
    template <class T>
    bool contains(const std::shared_ptr<T>& object) const {
        return contains(static_cast<const Animatable*>(object.get()));
    }
    void purge();  // removes everything

    void advanceTime(double seconds);
    double elapsedTime() const { return elapsedTime_; }

    // Makes, adds and returns a tween of target's properties to the given end values.
    std::shared_ptr<Tween> tween(std::shared_ptr<display::DisplayObject> target, double seconds,
                                 std::initializer_list<std::pair<Tween::Property, double>> properties,
                                 Transition transition = Transition::EaseOut);
    // Stops every tween of that target held here (no callbacks run).
    void removeTweens(const display::DisplayObject* target);
    bool containsTweens(const display::DisplayObject* target) const;

    // Calls `call` once, `seconds` from now (counted by this clock).
    std::shared_ptr<DelayedCall> delayedCall(double seconds, std::function<void()> call);

private:
    std::vector<std::shared_ptr<Animatable>> objects_;
    double elapsedTime_ = 0;
};

}  // namespace tween
