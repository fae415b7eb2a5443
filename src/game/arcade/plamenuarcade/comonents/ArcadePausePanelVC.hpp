#pragma once
#include <memory>
#include <string>

#include "game/arcade/plamenuarcade/comonents/pausepanel/ArcadePausePanelControlsVC.hpp"
#include "game/core/hud/ScorePanelBase.hpp"

class PlayMenuArcadeGame;

// The arcade's pause and game-over panel: the screen darkened and, centred over it, one
// column with the best score, the score and the button row, fitted once to the screen.
// The menu layer writes both values before each show.
class ArcadePausePanelVC : public ScorePanelBase {
public:
    ArcadePausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayMenuArcadeGame* playMenu);

    std::string_view className() const override { return "ArcadePausePanelVC"; }

    // "pause" (quit, repeat, resume) or "prtcmpltd" (game over: quit, repeat).
    void show(const std::string& mode);
    // The layout last shown; "" before the first show.
    const std::string& mode() const { return mode_; }

    static constexpr double kMaxContentHeight = 768;

    std::shared_ptr<ArcadePausePanelControlsVC> controls;

private:
    std::string mode_;
};
