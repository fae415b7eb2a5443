/*
 * Places objects in the display tree: it builds local matrices, chains them through parents, and
 * derives bounds, sizes and point conversions from the result. Sizes are not stored, so reading
 * one measures the bounds and setting one solves for a scale. Subclasses supply their content
 * through localBox or boundsUnder. Disposal drops listeners and stops the attached tweens.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/Tween.hpp"

namespace display {

namespace {

constexpr double kPi = std::numbers::pi;

// Brings an angle into (−π, π]: 3.5π goes to 1.5π, then to −0.5π, while −π becomes π.
double wrapAngle(double radians) {
    // Infinity would keep the loops below running forever.
    if (!std::isfinite(radians)) return radians;
    // Large angles are reduced in one step, leaving the loops at most a few turns to remove.
    if (std::fabs(radians) > 4 * kPi) radians = std::fmod(radians, 2 * kPi);
    while (radians > kPi) radians -= 2 * kPi;
    while (radians <= -kPi) radians += 2 * kPi;
    return radians;
}

}  // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double radians) {
    rotation_ = wrapAngle(radians);
}

void DisplayObject::setAlpha(double value) {
    alpha_ = std::clamp(value, 0.0, 1.0);
}

double DisplayObject::width() const {
    // Without a parent this measures in global space, where the object's own transform still
    // counts.
    return getBounds(parent_).width;
}

double DisplayObject::height() const {
    return getBounds(parent_).height;
}

// A mirrored object (negative scale, -0 included once its size was set to 0) stays
// mirrored: only the size changes, never the facing.
void DisplayObject::setWidth(double value) {
    const bool mirrored = std::signbit(scaleX_);
    scaleX_ = mirrored ? -1.0 : 1.0;
    const double measured = width();
    // Content 50 wide set to 100 gets scale 2, or -2 when mirrored. A width of 0 on a mirrored
    // object stores -0, which keeps the facing for the next call. Content that measures 0 keeps
    // scale 1 or -1, avoiding a division by zero.
    if (measured != 0) scaleX_ = mirrored ? -(value / measured) : value / measured;
}

void DisplayObject::setHeight(double value) {
    const bool mirrored = std::signbit(scaleY_);
    scaleY_ = mirrored ? -1.0 : 1.0;
    const double measured = height();
    if (measured != 0) scaleY_ = mirrored ? -(value / measured) : value / measured;
}

Stage* DisplayObject::stage() const {
    return const_cast<Stage*>(dynamic_cast<const Stage*>(root()));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* object = this;
    while (object->parent_) object = object->parent_;
    return object;
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (rotation_ == 0) {
        m.a = scaleX_;
        m.d = scaleY_;
    } else {
        const double cos = std::cos(rotation_);
        const double sin = std::sin(rotation_);
        m.a = cos * scaleX_;
        m.b = sin * scaleX_;
        m.c = -sin * scaleY_;
        m.d = cos * scaleY_;
    }
    // Chosen so that the pivot lands on (x, y): with x 100, pivot 10 and scale 2, tx is 80 and
    // local 10 maps to 2 * 10 + 80 = 100.
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == parent_ && parent_) return transformationMatrix();
    // Up to the nearest common ancestor (or to global space when there is none), and
    // back down to the target through the inverse of its own way up.
    const DisplayObject* common = nullptr;
    if (targetSpace) {
        for (const DisplayObject* a = this; a && !common; a = a->parent_) {
            for (const DisplayObject* b = targetSpace; b; b = b->parent_) {
                if (a == b) {
                    common = a;
                    break;
                }
            }
        }
    }
    Matrix up;
    // Each step appends the next ancestor's matrix, stopping before the common one, whose space
    // both paths share. With no common ancestor the root's matrix is included too.
    for (const DisplayObject* a = this; a != common; a = a->parent_) up = up.then(a->transformationMatrix());
    if (!targetSpace) return up;
    Matrix targetUp;
    for (const DisplayObject* b = targetSpace; b != common; b = b->parent_) {
        targetUp = targetUp.then(b->transformationMatrix());
    }
    return up.then(targetUp.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(transformationMatrixTo(targetSpace));
}

Rectangle DisplayObject::boundsUnder(const Matrix& toTarget) const {
    return toTarget.transformBox(localBox());
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return transformationMatrixTo(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return transformationMatrixTo(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    // Hidden or untouchable objects take no touches, yet getBounds still measures them.
    if (!visible_ || !touchable_) return nullptr;
    return localBox().containsPoint(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set before the work below, so a nested dispose call returns at once.
    disposed_ = true;
    removeEventListeners();
    // Moved to a local list, so anything that changes `tweens_` while a tween stops cannot disturb
    // the loop.
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (const auto& weak : tweens) {
        if (auto tween = weak.lock()) tween->stop();
    }
}

std::shared_ptr<DisplayObject> DisplayObject::sharedFromThis() {
    return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

void DisplayObject::render(Painter&, const RenderState&) const {}

void DisplayObject::attachTween(std::weak_ptr<tween::Tween> tween) {
    // Finished tweens are cleared out here, so the list does not grow with every tween the object
    // ever had.
    std::erase_if(tweens_, [](const std::weak_ptr<tween::Tween>& t) { return t.expired(); });
    tweens_.push_back(std::move(tween));
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

}  // namespace display
