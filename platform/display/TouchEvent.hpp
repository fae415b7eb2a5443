#pragma once
#include <optional>
#include <vector>

#include "platform/display/Event.hpp"
#include "platform/display/Touch.hpp"

namespace display {

// "touch": dispatched on the touched object and bubbling up through its ancestors.
class TouchEvent : public Event {
public:
    static constexpr const char* kType = "touch";

    explicit TouchEvent(std::vector<Touch> touches);

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch whose target is `target` or inside it (in that phase, when given).
    const Touch* getTouch(const DisplayObject& target, std::optional<TouchPhase> phase = {}) const;

private:
    std::vector<Touch> touches_;
};

}  // namespace display
