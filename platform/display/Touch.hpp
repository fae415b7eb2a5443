#pragma once
#include <memory>

#include "platform/display/Point.hpp"
#include "platform/display/TouchPhase.hpp"

namespace display {

class DisplayObject;

// One pointer's contact. Its target is fixed when it begins, until it ends.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    std::shared_ptr<DisplayObject> target;

    // The position in the local space of `space`.
    Point getLocation(const DisplayObject& space) const;
    Point getPreviousLocation(const DisplayObject& space) const;
    // The target is `object` or one of its descendants.
    bool isTouching(const DisplayObject& object) const;
};

}  // namespace display
