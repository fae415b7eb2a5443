/*
 * Covers a menu with an overlay and waits for the overlay's "removed" event. There are two ways
 * out: onRemoved() reports the closing to the menu, while close() drops the callback without
 * calling it.
 */
#include "game/core/hud/TutorialCover.hpp"

#include "KLG.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "game/core/hud/InGameControlBase.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

TutorialCover::~TutorialCover() {
    if (overlay_ && listener_) overlay_->removeEventListener("removed", listener_);
}

void TutorialCover::open(display::Sprite& menu, InGameControlBase& hud, GameLayer& layer,
                         std::shared_ptr<ClassicTutorialVC> overlay, std::function<void()> onClosed) {
    hud.hide();
    KLG::soundMan()->pauseAllSounds();
    layer.pause();
    overlay_ = std::move(overlay);
    onClosed_ = std::move(onClosed);
    listener_ = overlay_->addEventListener("removed", [this](display::Event& event) { onRemoved(event); });
    menu.addChild(overlay_);
}

void TutorialCover::onRemoved(display::Event& event) {
    // The overlay's own children can send a bubbling "removed" too; only the overlay's own event
    // counts as closing.
    if (event.targetObject() != overlay_.get()) return;
    overlay_->removeEventListener("removed", listener_);
    listener_ = 0;
    overlay_.reset();
    // The menu may resume, or be disposed, from here: the call runs from its own copy.
    const std::function<void()> closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) closed();
}

void TutorialCover::close() {
    if (!overlay_) return;
    // Listening stops before the overlay is taken off, otherwise its "removed" event would run the
    // callback of a menu that is going away.
    overlay_->removeEventListener("removed", listener_);
    listener_ = 0;
    overlay_->removeFromParent(true);
    overlay_.reset();
    onClosed_ = nullptr;
}
