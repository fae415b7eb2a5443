/*
 * Drives the display tree from its root: frame time, pointer input and painting all enter here.
 * Each frame moves the juggler first, then gathers the listeners and calls them. A pointer's
 * target is found once, on "began", and kept in touches_, where later phases look it up. Handlers
 * may change the tree or call back in, so the state is settled before events go out.
 */
#include "platform/display/Stage.hpp"

#include "platform/display/TouchEvent.hpp"

namespace display {

Stage::Stage(double width, double height) : width_(width), height_(height) {}

void Stage::setStageSize(double width, double height) {
    width_ = width;
    height_ = height;
}

// Walks parents before children and takes strong references, so that no object can be destroyed
// while the list is being called.
void Stage::collectFrameListeners(DisplayObject& object) {
    if (object.hasEventListener("enterFrame")) {
        if (auto held = object.sharedFromThis()) frameListeners_.push_back(std::move(held));
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) collectFrameListeners(*container->getChildAt(i));
    }
}

void Stage::advanceTime(double seconds) {
    juggler_.advanceTime(seconds);
    // Gathered after the juggler has run, so that objects it has just added or removed are counted
    // correctly.
    frameListeners_.clear();
    collectFrameListeners(*this);
    // Swapped out so that a nested advance (never expected) cannot disturb this walk.
    std::vector<std::shared_ptr<DisplayObject>> listeners;
    listeners.swap(frameListeners_);
    for (const auto& object : listeners) {
        if (object->isDisposed() || object->stage() != this) continue;
        Event event("enterFrame", false, seconds);
        object->dispatchEvent(event);
    }
    // Drops the references, then hands the emptied buffer back so that its storage serves the next
    // frame.
    listeners.clear();
    frameListeners_.swap(listeners);
}

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // Children come first; the stage itself answers only for points in its area that no child
    // takes.
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    const Rectangle area{0, 0, width_, height_};
    return area.containsPoint(local) ? this : nullptr;
}

void Stage::processTouch(int pointerId, TouchPhase phase, double x, double y) {
    std::shared_ptr<DisplayObject> target;
    double previousX = x, previousY = y;
    if (phase == TouchPhase::Began) {
        // A pointer that begins again without having ended ends first, so that its first
        // target is not left pressed for ever.
        endTouch(pointerId);
        DisplayObject* hit = hitTest(globalToLocal({x, y}));
        target = hit ? hit->sharedFromThis() : nullptr;
        if (!target) {
            touches_.erase(pointerId);
            return;
        }
        // Remembers the position too, which becomes the previous one of the next phase: began at x
        // 10, moved to 14 reports 10 and 14.
        touches_[pointerId] = {target, x, y};
    } else {
        auto found = touches_.find(pointerId);
        if (found == touches_.end()) return;
        // The locked pointer keeps the target alive through the dispatch below.
        target = found->second.target.lock();
        previousX = found->second.x;
        previousY = found->second.y;
        if (phase == TouchPhase::Ended) {
            // Erased before the dispatch, so a handler that ends the same pointer again finds
            // nothing and cannot recurse.
            touches_.erase(found);
        } else {
            found->second.x = x;
            found->second.y = y;
        }
        if (!target) return;
    }
    Touch touch;
    touch.id = pointerId;
    touch.phase = phase;
    touch.globalX = x;
    touch.globalY = y;
    touch.previousGlobalX = previousX;
    touch.previousGlobalY = previousY;
    touch.target = target;
    TouchEvent event({touch});
    target->dispatchEvent(event);
}

void Stage::endTouch(int pointerId) {
    if (auto held = touches_.find(pointerId); held != touches_.end()) {
        processTouch(pointerId, TouchPhase::Ended, held->second.x, held->second.y);
    }
}

void Stage::paint(Painter& painter) const {
    if (!visible() || alpha() <= 0) return;
    // Nothing lies above the root, so its own matrix, alpha and filter start the state; without a
    // filter the saturation is 1.
    RenderState state;
    state.toScreen = transformationMatrix();
    state.alpha = alpha();
    state.saturation = filter() ? filter()->saturation() : 1.0;
    render(painter, state);
}

}  // namespace display
