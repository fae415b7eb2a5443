/*
 * Runs a target's properties along one time line, where negative time is the delay and 0 to
 * totalTime_ is a pass. animate() records end values in channels_; the first advance beyond the
 * delay reads the start values, and the steps from then on write values blended by progress().
 * Callbacks may stop the tween, so complete_ is checked again after onStart_ and onUpdate_.
 */
#include "platform/tween/Tween.hpp"

#include <algorithm>

#include "platform/display/DisplayObject.hpp"

namespace tween {

namespace {

using Property = Tween::Property;

double read(const display::DisplayObject& o, Property p) {
    switch (p) {
        case Property::X: return o.x();
        case Property::Y: return o.y();
        case Property::ScaleX: return o.scaleX();
        case Property::ScaleY: return o.scaleY();
        case Property::Alpha: return o.alpha();
        case Property::Rotation: return o.rotation();
        case Property::Width: return o.width();
        case Property::Height: return o.height();
    }
    return 0;
}

void write(display::DisplayObject& o, Property p, double value) {
    switch (p) {
        case Property::X: o.setX(value); break;
        case Property::Y: o.setY(value); break;
        case Property::ScaleX: o.setScaleX(value); break;
        case Property::ScaleY: o.setScaleY(value); break;
        case Property::Alpha: o.setAlpha(value); break;
        case Property::Rotation: o.setRotation(value); break;
        case Property::Width: o.setWidth(value); break;
        case Property::Height: o.setHeight(value); break;
    }
}

}  // namespace

Tween::Tween(std::shared_ptr<display::DisplayObject> target, double seconds, Transition transition)
    : target_(std::move(target)), totalTime_(seconds > 0 ? seconds : 0), transition_(transition) {}

void Tween::animate(Property property, double endValue) {
    for (Channel& channel : channels_) {
        if (channel.property == property) {
            channel.end = endValue;
            return;
        }
    }
    // The 0 is a placeholder until advanceTime() reads the start values, once, so channels belong
    // here before the run begins.
    channels_.push_back({property, 0, endValue});
}

void Tween::moveTo(double x, double y) {
    animate(Property::X, x);
    animate(Property::Y, y);
}

void Tween::scaleTo(double scale) {
    animate(Property::ScaleX, scale);
    animate(Property::ScaleY, scale);
}

void Tween::fadeTo(double alpha) {
    animate(Property::Alpha, alpha);
}

// Replaces an earlier delay instead of adding to it: from time 0, a delay of 2 gives -2, and then
// a delay of 3 gives -2 + 2 - 3 = -3.
void Tween::setDelay(double seconds) {
    // The delay is the stretch of negative time before the run starts.
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
}

void Tween::onStart(Callback callback, Args args) { onStart_ = {std::move(callback), std::move(args)}; }
void Tween::onUpdate(Callback callback, Args args) { onUpdate_ = {std::move(callback), std::move(args)}; }
void Tween::onComplete(Callback callback, Args args) { onComplete_ = {std::move(callback), std::move(args)}; }

namespace {
Tween::Callback ignoringArgs(std::function<void()> callback) {
    // An empty function must stay empty: wrapped in the lambda it would pass Hook's test and throw
    // when called.
    if (!callback) return {};
    return [callback = std::move(callback)](const Tween::Args&) { callback(); };
}
}  // namespace

void Tween::onStart(std::function<void()> callback) { onStart(ignoringArgs(std::move(callback)), {}); }
void Tween::onUpdate(std::function<void()> callback) { onUpdate(ignoringArgs(std::move(callback)), {}); }
void Tween::onComplete(std::function<void()> callback) { onComplete(ignoringArgs(std::move(callback)), {}); }

double Tween::progress() const {
    // A zero length leaves nothing to divide by, so progress jumps from 0 to 1 when the delay
    // ends.
    if (totalTime_ <= 0) return currentTime_ >= 0 ? 1.0 : 0.0;
    const double ratio = currentTime_ <= 0 ? 0.0 : currentTime_ >= totalTime_ ? 1.0 : currentTime_ / totalTime_;
    return transitionRatio(transition_, ratio);
}

void Tween::stop() {
    complete_ = true;
    removeFromJuggler();
}

void Tween::addedToJuggler() {
    // A weak pointer, since the tween already owns its target and a strong one back could keep
    // both alive.
    if (target_) target_->attachTween(weak_from_this());
}

void Tween::advanceTime(double seconds) {
    if (complete_ || seconds <= 0) return;
    if (!target_ || target_->isDisposed()) {
        stop();
        return;
    }
    const double previous = currentTime_;
    const double rest = totalTime_ - currentTime_;
    // Time left over after this pass: at 0.9 of 1 with a step of 0.25, rest is 0.1 and 0.15
    // carries over.
    const double carryOver = reached(rest, seconds) ? 0.0 : seconds - rest;
    currentTime_ = std::min(totalTime_, currentTime_ + seconds);
    if (reached(currentTime_, totalTime_)) currentTime_ = totalTime_;
    if (currentTime_ < 0 && reached(currentTime_, 0)) currentTime_ = 0;  // the delay is over
    if (currentTime_ < 0 || (currentTime_ == 0 && totalTime_ > 0)) return;  // still in the delay

    // started_ stays set across passes, so a repeat runs from the same start values again.
    if (!started_) {
        started_ = true;
        for (Channel& channel : channels_) channel.start = read(*target_, channel.property);
        onStart_();
        if (complete_ || target_->isDisposed()) return;
    }
    const double eased = progress();
    for (const Channel& channel : channels_) {
        write(*target_, channel.property, channel.start + (channel.end - channel.start) * eased);
    }
    onUpdate_();
    if (complete_) return;

    if (previous < totalTime_ && currentTime_ >= totalTime_) {
        // A count of 3 drops to 2, then to 1, and the third pass completes.
        if (repeatCount_ == 0 || repeatCount_ > 1) {
            if (repeatCount_ > 1) --repeatCount_;
            // Back to 0 and not to -delay_, so the delay is not repeated.
            currentTime_ = 0;
            if (carryOver > 0 && totalTime_ > 0) advanceTime(carryOver);
            return;
        }
        complete_ = true;
        // Leaves first, so onComplete_ sees a finished tween that its juggler no longer holds.
        removeFromJuggler();
        onComplete_();
    }
}

}  // namespace tween
