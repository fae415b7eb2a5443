/*
 * Turns touches on a picture and its caption into a pressed look and a "triggered" event.
 * Background and label sit inside one sprite, so pressing scales and shifts that sprite and leaves
 * the button's own position and scale to its owner. A touch passes from press to release, and
 * `down_` with `pointer_` decides which later touches count.
 */
#include "platform/display/Button.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace display {

Button::Button(std::shared_ptr<Texture> upState, std::string text, std::shared_ptr<Texture> downState)
    : upState_(std::move(upState)), downState_(std::move(downState)) {
    contents_ = std::make_shared<Sprite>();
    background_ = std::make_shared<Image>(upState_);
    const double width = upState_ ? upState_->width() : 0.0;
    const double height = upState_ ? upState_->height() : 0.0;
    label_ = std::make_shared<TextField>(width, height, std::move(text));
    label_->setTouchable(false);
    label_->setVisible(!label_->text().empty());
    contents_->addChild(background_);
    contents_->addChild(label_);
    addChild(contents_);
    // The listener lives in this object, so it never outlives what it points at.
    addEventListener(TouchEvent::kType, [this](Event& event) { onTouch(event); });
}

void Button::setUpState(std::shared_ptr<Texture> texture) {
    upState_ = std::move(texture);
    // While the down picture is showing, the new up picture waits; release puts it on.
    if (!down_ || !downState_) background_->setTexture(upState_);
}

void Button::setDownState(std::shared_ptr<Texture> texture) {
    downState_ = std::move(texture);
    if (down_ && downState_) background_->setTexture(downState_);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling cancels a press in progress without an event, and the finger's later end is
    // ignored.
    if (!enabled_) release();
}

const std::string& Button::text() const {
    return label_->text();
}

void Button::setText(std::string text) {
    label_->setText(std::move(text));
    label_->setVisible(!label_->text().empty());
}

void Button::press() {
    down_ = true;
    if (downState_) background_->setTexture(downState_);
    const double width = background_->width();
    const double height = background_->height();
    contents_->setScale(scaleWhenDown_);
    // Shifting by half the lost size keeps the centre still: at width 100 and scale 0.9, x becomes
    // 5. The background is measured in the sprite's space, so the sprite's scale does not affect
    // it.
    contents_->setX((1.0 - scaleWhenDown_) / 2.0 * width);
    contents_->setY((1.0 - scaleWhenDown_) / 2.0 * height);
}

void Button::release() {
    down_ = false;
    background_->setTexture(upState_);
    contents_->setScale(1);
    contents_->setX(0);
    contents_->setY(0);
}

void Button::onTouch(Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent || !enabled_) return;
    const Touch* touch = touchEvent->getTouch(*this);
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        if (!down_) {
            pointer_ = touch->id;
            press();
        }
        return;
    }
    if (!down_ || touch->id != pointer_) return;
    // Global bounds are compared with the touch's global position. They are taken while the
    // content is still shrunk, so a 100-wide button at 0 spans 5 to 95 and accepts -45 to 145.
    Rectangle area = getBounds(nullptr);
    area = {area.x - kDragMargin, area.y - kDragMargin, area.width + 2 * kDragMargin, area.height + 2 * kDragMargin};
    const bool over = area.containsPoint(touch->globalX, touch->globalY);
    if (touch->phase == TouchPhase::Moved) {
        // Straying too far ends the press for good: `down_` is now false, so sliding back does not
        // restore it.
        if (!over) release();
        return;
    }
    // Released before the dispatch, so a handler already finds the button up and its picture
    // restored.
    release();
    if (over) dispatchEventWith("triggered", true);
}

}  // namespace display
