#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace display {

// A display object with children, drawn in child order (the last on top).
// "removed" (bubbling) reaches a child before it leaves; "addedToStage" and
// "removedFromStage" reach every object of a subtree that joins or leaves the stage,
// within the call that adds or removes it.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;
    std::string_view className() const override { return "DisplayObjectContainer"; }

    // Appends on top; a child that is here already moves to the top. Adding the container
    // itself or one of its ancestors does nothing.
    void addChild(std::shared_ptr<DisplayObject> child);
    // Inserts at index (clamped to 0..numChildren); a child that is here already moves.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    void removeChild(const DisplayObject* child, bool dispose = false);
    template <class T>
    void removeChild(const std::shared_ptr<T>& child, bool dispose = false) {
        removeChild(static_cast<const DisplayObject*>(child.get()), dispose);
    }
    // Null when the index is out of range.
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);  // last to first

    std::shared_ptr<DisplayObject> getChildAt(int index) const;  // null when out of range
    int getChildIndex(const DisplayObject* child) const;         // -1 when not a child
    template <class T>
    int getChildIndex(const std::shared_ptr<T>& child) const {
        return getChildIndex(static_cast<const DisplayObject*>(child.get()));
    }
    void setChildIndex(const DisplayObject* child, int index);  // index clamped
    template <class T>
    void setChildIndex(const std::shared_ptr<T>& child, int index) {
        setChildIndex(static_cast<const DisplayObject*>(child.get()), index);
    }
    int numChildren() const { return int(children_.size()); }
    // The object is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;
    template <class T>
    bool contains(const std::shared_ptr<T>& object) const {
        return contains(static_cast<const DisplayObject*>(object.get()));
    }

    // A box in local space outside which nothing is drawn, hit or counted in bounds.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; }

    DisplayObject* hitTest(const Point& local) override;
    void dispose() override;
    void render(Painter& painter, const RenderState& state) const override;

protected:
    Rectangle boundsUnder(const Matrix& toTarget) const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rectangle> clipRect_;
};

}  // namespace display
