/*
 * Stores what an event carries and turns its dispatcher pointers into display objects with a
 * checked cast, which needs the full DisplayObject type.
 */
#include "platform/display/Event.hpp"

#include "platform/display/DisplayObject.hpp"

namespace display {

Event::Event(std::string type, bool bubbles, std::any data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

// Null before the first dispatch too, as target_ is not set yet.
DisplayObject* Event::targetObject() const {
    return dynamic_cast<DisplayObject*>(target_);
}

DisplayObject* Event::currentTargetObject() const {
    return dynamic_cast<DisplayObject*>(currentTarget_);
}

}  // namespace display
