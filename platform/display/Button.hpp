#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace display {

// A picture (and optional caption) that dispatches the bubbling event "triggered" when
// a touch that began on it ends while still over it (within a small margin). Only the
// pointer that pressed it can release it: another finger on it changes nothing. While
// pressed its content shrinks to `scaleWhenDown` about its centre. Its `name` tells
// the handler which button it was.
class Button : public DisplayObjectContainer {
public:
    explicit Button(std::shared_ptr<Texture> upState, std::string text = "",
                    std::shared_ptr<Texture> downState = nullptr);

    std::string_view className() const override { return "Button"; }

    const std::shared_ptr<Texture>& upState() const { return upState_; }
    void setUpState(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& downState() const { return downState_; }
    void setDownState(std::shared_ptr<Texture> texture);
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }

    const std::string& text() const;
    void setText(std::string text);
    // The caption (a box the button's size, centred both ways, untouchable).
    const std::shared_ptr<TextField>& textField() const { return label_; }
    void setFontName(std::string name) { label_->setFontName(std::move(name)); }
    void setFontSize(double size) { label_->setFontSize(size); }
    void setFontColor(std::uint32_t color) { label_->setColor(color); }

    // How far (in screen pixels) a press may stray outside the button and still count.
    static constexpr double kDragMargin = 50;

private:
    void onTouch(Event& event);
    void press();
    void release();

    std::shared_ptr<Texture> upState_;
    std::shared_ptr<Texture> downState_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<TextField> label_;
    double scaleWhenDown_ = 0.9;
    bool enabled_ = true;
    bool down_ = false;
    int pointer_ = 0;  // the pointer that pressed it; only its moves and release count
};

}  // namespace display
