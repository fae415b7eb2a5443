/*
 * Converts the stored screen positions into an object's space on request, and tests descent by
 * climbing from the target through its parents.
 */
#include "platform/display/Touch.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

namespace display {

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX, previousGlobalY});
}

bool Touch::isTouching(const DisplayObject& object) const {
    // With a null target the loop never starts and the answer is false.
    for (const DisplayObject* o = target.get(); o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

}  // namespace display
