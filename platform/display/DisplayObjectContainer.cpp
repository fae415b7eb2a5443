/*
 * Keeps an ordered list of shared children and carries structure changes, hit tests, bounds and
 * drawing down through it. Adding and removing keep children_ and each child's parent pointer in
 * step, and send stage events only while this container has a stage. Those events run handlers
 * that may change the tree, so the code holds shared references and looks positions up again
 * afterwards. Drawing walks the list forwards and hit testing backwards, so the topmost child is
 * hit first.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>

#include "platform/display/Stage.hpp"

namespace display {

namespace {

// Every object of the subtree, parent before children, in child order.
void collectSubtree(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // An object with no shared owner is left out of the list, but its children are still visited.
    if (auto self = object.sharedFromThis()) out.push_back(self);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) collectSubtree(*container->getChildAt(i), out);
    }
}

// The subtree is listed before the first handler runs, so handlers may add, move or remove objects
// without upsetting the loop. The list also keeps each member alive until its turn, and a member
// still gets the event if an earlier handler moved it elsewhere.
void broadcast(DisplayObject& object, const char* type) {
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collectSubtree(object, subtree);
    for (const auto& member : subtree) {
        if (member->hasEventListener(type)) member->dispatchEventWith(type);
    }
}

}  // namespace

void DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // Nothing goes inside itself or inside one of its own descendants: that would make
    // the tree a loop.
    if (!child) return;
    // contains() walks up from this container, so it finds the child if it is this container or
    // any ancestor.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this)) {
        return;
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return;
    }
    // Leaving the old parent can run handlers that change this list too, so the index is clamped
    // only afterwards.
    child->removeFromParent();
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    if (stage()) broadcast(*child, "addedToStage");
}

void DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index >= 0) removeChildAt(index, dispose);
}

// Both events go out while the child is still in the list with its parent set, so handlers can see
// where it was. The local shared reference keeps it alive until the return.
std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    std::shared_ptr<DisplayObject> child = children_[std::size_t(index)];
    child->dispatchEventWith("removed", true);
    if (stage()) broadcast(*child, "removedFromStage");
    // Handlers may have moved things around: find the child again.
    auto found = std::find(children_.begin(), children_.end(), child);
    // If a handler already took the child out, its parent is left alone, since it may belong to
    // another container by now.
    if (found != children_.end()) {
        children_.erase(found);
        child->setParent(nullptr);
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    // A handler may remove siblings as well, so the index is capped to what is left: after i = 4,
    // if only 2 children remain, the next i is min(3, 1) = 1.
    for (int i = numChildren() - 1; i >= 0; i = std::min(i - 1, numChildren() - 1)) removeChildAt(i, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[std::size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return int(i);
    }
    return -1;
}

// The index counts positions after the child is taken out. With A, B, C, moving A to 2 leaves B, C
// and then gives B, C, A; an index of 3 is clamped to 2 and gives the same.
void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int current = getChildIndex(child);
    if (current < 0) return;
    std::shared_ptr<DisplayObject> held = children_[std::size_t(current)];
    children_.erase(children_.begin() + current);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(held));
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

// The container is never a hit itself: a point that misses every child gives null, so whatever
// lies behind can be tried.
DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (clipRect_ && !clipRect_->containsPoint(local)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *children_[std::size_t(i)];
        const Matrix toChild = child.transformationMatrix();
        // A child scaled to 0 covers no area, and its matrix has no inverse to bring the point
        // into its space.
        if (!toChild.invertible()) continue;
        if (DisplayObject* hit = child.hitTest(toChild.inverted().transform(local))) return hit;
    }
    return nullptr;
}

// Children may outlive their container (another owner keeps them): they must not point
// back at it once it is gone.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) child->setParent(nullptr);
}

void DisplayObjectContainer::dispose() {
    if (isDisposed()) return;
    // The list is emptied first, so nothing that runs during a child's disposal can alter the one
    // being walked. Children are disposed even if another owner still holds them.
    auto children = std::move(children_);
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setParent(nullptr);
        (*it)->dispose();
    }
    DisplayObject::dispose();
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& toTarget) const {
    Rectangle bounds;
    if (children_.empty()) {
        // An empty container still has a place: a zero-size box at its origin.
        const Point origin = toTarget.transform(0, 0);
        bounds = {origin.x, origin.y, 0, 0};
    } else {
        bool first = true;
        for (const auto& child : children_) {
            const Rectangle box = child->boundsUnder(child->transformationMatrix().then(toTarget));
            // The first box replaces the default one; a union with that would stretch the bounds
            // towards a box no child has.
            bounds = first ? box : bounds.unionWith(box);
            first = false;
        }
    }
    if (clipRect_) {
        // Clamped to the clip; a box wholly outside shrinks to a zero box on its edge.
        const Rectangle clip = toTarget.transformBox(*clipRect_);
        // Edges are clamped one by one: bounds from 0 to 50 under a clip from 20 to 30 give left
        // 20, right 30 and width 10.
        const double left = std::clamp(bounds.x, clip.x, clip.right());
        const double top = std::clamp(bounds.y, clip.y, clip.bottom());
        const double right = std::clamp(bounds.right(), clip.x, clip.right());
        const double bottom = std::clamp(bounds.bottom(), clip.y, clip.bottom());
        bounds = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }
    return bounds;
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) const {
    if (clipRect_) {
        // The clip is the upright screen box around the transformed rectangle, so under rotation
        // it covers more than the rectangle itself.
        const Rectangle clip = state.toScreen.transformBox(*clipRect_);
        painter.pushClip({float(clip.x), float(clip.y), float(clip.width), float(clip.height)});
    }
    for (const auto& child : children_) {
        // Skipping a child skips its whole subtree. This container's own visibility is not checked
        // here; its parent does that in this same loop.
        if (!child->visible() || child->alpha() <= 0) continue;
        RenderState childState;
        childState.toScreen = child->transformationMatrix().then(state.toScreen);
        // Alpha and saturation multiply down the tree: a child at 0.5 inside a state of 0.5 draws
        // at 0.25.
        childState.alpha = state.alpha * child->alpha();
        childState.saturation = state.saturation * (child->filter() ? child->filter()->saturation() : 1.0);
        child->render(painter, childState);
    }
    if (clipRect_) painter.popClip();
}

}  // namespace display
