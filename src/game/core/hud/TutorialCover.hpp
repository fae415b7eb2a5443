#pragma once
#include <functional>
#include <memory>

#include "game/playmenu/ClassicTutorialVC.hpp"
#include "platform/display/Sprite.hpp"

class GameLayer;
class InGameControlBase;

// The first-play tutorial over a play menu (the story's and the arcade's): while the
// overlay is up the HUD is hidden, every sound and the play layer are paused, and the
// overlay takes every touch. When the overlay leaves the stage (touched away) the cover
// stops listening, lets go of it and tells its menu, which resumes the game its own way.
class TutorialCover {
public:
    TutorialCover() = default;
    TutorialCover(const TutorialCover&) = delete;
    TutorialCover& operator=(const TutorialCover&) = delete;
    // Only stops listening: the overlay goes with the menu's own children.
    ~TutorialCover();

    // Hides the HUD, pauses all sounds, pauses the layer, then adds the overlay on top of
    // the menu; `onClosed` runs once, when the overlay has gone.
    void open(display::Sprite& menu, InGameControlBase& hud, GameLayer& layer,
              std::shared_ptr<ClassicTutorialVC> overlay, std::function<void()> onClosed);
    bool isOpen() const { return overlay_ != nullptr; }
    // The menu going away: stops listening, takes the overlay off the menu and disposes it.
    void close();

private:
    void onRemoved(display::Event& event);

    std::shared_ptr<ClassicTutorialVC> overlay_;
    std::function<void()> onClosed_;
    display::ListenerId listener_ = 0;
};
