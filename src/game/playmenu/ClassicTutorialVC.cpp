/*
 * Builds a darkened screen with an optional picture fitted over it, and closes itself on the first
 * touch that ends there. The constructor registers the touch listener, and both onTouch and
 * dispose clear its id, so the listener is removed once whichever way the view goes.
 */
#include "game/playmenu/ClassicTutorialVC.hpp"

#include <algorithm>

#include "platform/display/TouchEvent.hpp"
#include "sys/Config.hpp"

ClassicTutorialVC::ClassicTutorialVC(std::shared_ptr<display::Texture> picture) {
    const double sw = Config::screenWidth;
    const double sh = Config::screenHeight;
    shadow_ = std::make_shared<display::Quad>(sw, sh, 0x000000);
    shadow_->setAlpha(0.6);
    addChild(shadow_);
    if (picture && picture->width() > 0 && picture->height() > 0) {
        picture_ = std::make_shared<display::Image>(std::move(picture));
        // The texture pointer was moved into picture_, so its size is read back from there. The
        // smaller ratio wins: room of 900 by 600 for a picture of 1800 by 600 gives min(0.5, 1) =
        // 0.5.
        const double scale =
            std::min((sw - 100) / picture_->texture()->width(), (sh - 100) / picture_->texture()->height());
        picture_->setScale(scale);
        picture_->setX((sw - picture_->width()) / 2);
        picture_->setY((sh - picture_->height()) / 2);
        addChild(picture_);
    }
    touchListener_ = addEventListener(display::TouchEvent::kType, [this](display::Event& event) { onTouch(event); });
}

void ClassicTutorialVC::onTouch(display::Event& event) {
    auto* touch = static_cast<display::TouchEvent&>(event).getTouch(*this, display::TouchPhase::Ended);
    if (!touch) return;
    removeEventListener(display::TouchEvent::kType, touchListener_);
    // A zero id tells the dispose call below that the listener is already gone.
    touchListener_ = 0;
    removeFromParent();
    dispose();
}

void ClassicTutorialVC::dispose() {
    if (touchListener_) removeEventListener(display::TouchEvent::kType, touchListener_);
    touchListener_ = 0;
    removeChildren(true);
    display::Sprite::dispose();
}
