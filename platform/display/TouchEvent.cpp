/*
 * Fixes the event's type and bubbling, and searches its touches in order.
 */
#include "platform/display/TouchEvent.hpp"

namespace display {

TouchEvent::TouchEvent(std::vector<Touch> touches) : Event(kType, true), touches_(std::move(touches)) {}

const Touch* TouchEvent::getTouch(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    for (const Touch& touch : touches_) {
        // The pointer returned leads into touches_, so it must not outlive the event.
        if ((!phase || touch.phase == *phase) && touch.isTouching(target)) return &touch;
    }
    return nullptr;
}

}  // namespace display
