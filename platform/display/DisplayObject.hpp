#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace tween {
class Tween;
}

namespace display {

class DisplayObjectContainer;
class Stage;

// Where a walk of the tree stands while painting: this object's space to screen pixels,
// and the alpha and saturation gathered from its ancestors.
struct RenderState {
    Matrix toScreen;
    double alpha = 1;
    double saturation = 1;
};

// The base of everything in the display tree. Held by std::shared_ptr; the parent
// pointer does not own. Its local transform is: move by -pivot, scale, rotate, move
// to (x, y) in the parent.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    // The class name shown in the debug log and the tree dump.
    virtual std::string_view className() const { return "DisplayObject"; }

    double x() const { return x_; }
    double y() const { return y_; }
    virtual void setX(double value) { x_ = value; }
    virtual void setY(double value) { y_ = value; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double value) { pivotX_ = value; }
    void setPivotY(double value) { pivotY_ = value; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double value) { scaleX_ = value; }
    void setScaleY(double value) { scaleY_ = value; }
    void setScale(double value) { scaleX_ = scaleY_ = value; }
    // Radians in (−π, π]; a value outside is brought in by adding or subtracting 2π.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double value);  // kept in [0, 1]
    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool value) { touchable_ = value; }
    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    const std::shared_ptr<ColorMatrixFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<ColorMatrixFilter> filter) { filter_ = std::move(filter); }

    // The size of the bounds in the parent's space (scale and rotation included).
    double width() const;
    double height() const;
    // Scale along one axis so that the bounds take that size: the scale is set to 1,
    // the bounds measured, then scale = value / measured. Works from a size of 0. The
    // sign of the scale is kept, so a mirrored object stays mirrored.
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject* root() const;

    // Local space to the parent's space.
    Matrix transformationMatrix() const;
    // Local space to targetSpace's local space; null means global (stage, screen) space.
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    // The axis-aligned box of this object (containers: of all children, hidden ones
    // too) in targetSpace's coordinates; null means global space.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    template <class T>
    Rectangle getBounds(const std::shared_ptr<T>& targetSpace) const {
        return getBounds(static_cast<const DisplayObject*>(targetSpace.get()));
    }
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object a touch at this local point lands on: the topmost visible, touchable
    // leaf, or null.
    virtual DisplayObject* hitTest(const Point& local);

    void removeFromParent(bool dispose = false);
    // Releases listeners, tweens and (for containers) children. The object itself lives
    // on until its last owner lets go, so it may be disposed inside its own handler.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // A shared pointer to this object (null when it is not held by one).
    std::shared_ptr<DisplayObject> sharedFromThis();

    // Draws this object (already known visible) in the given state.
    virtual void render(Painter& painter, const RenderState& state) const;

    // Called by a tween on this object when it joins a juggler; dispose stops it.
    void attachTween(std::weak_ptr<tween::Tween> tween);

protected:
    // The box of this object's own content in its local space (leaves).
    virtual Rectangle localBox() const { return {}; }
    // The axis-aligned box of the content under a matrix from local space.
    virtual Rectangle boundsUnder(const Matrix& toTarget) const;
    EventDispatcher* bubbleParent() const override;

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* parent) { parent_ = parent; }

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, disposed_ = false;
    std::string name_;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<ColorMatrixFilter> filter_;
    DisplayObjectContainer* parent_ = nullptr;
    std::vector<std::weak_ptr<tween::Tween>> tweens_;
};

}  // namespace display
