#pragma once
#include <memory>
#include <string>

#include "game/arcade/plamenuarcade/comonents/pausepanel/ArcadePausePanelControlsVC.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

class PlayMenuArcadeGame;

// The arcade's pause and game-over panel: the screen darkened and, centred over it, one
// column with the best score, the score and the button row, fitted once to the screen.
// The menu layer writes both values before each show.
class ArcadePausePanelVC : public display::Sprite {
public:
    ArcadePausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayMenuArcadeGame* playMenu);

    std::string_view className() const override { return "ArcadePausePanelVC"; }

    // "pause" (quit, repeat, resume) or "prtcmpltd" (game over: quit, repeat).
    void show(const std::string& mode);
    void hide() { setVisible(false); }
    // The layout last shown; "" before the first show.
    const std::string& mode() const { return mode_; }
    void dispose() override;

    static constexpr double kMaxContentHeight = 768;
    static constexpr std::uint32_t ORANGE = 0xFCAF17;

    std::shared_ptr<display::Image> shadowLight;
    std::shared_ptr<ArcadePausePanelControlsVC> controls;
    std::shared_ptr<display::TextField> captionHighScore;
    std::shared_ptr<display::TextField> captionCurrentHightScore;
    std::shared_ptr<display::TextField> captionScore;
    std::shared_ptr<display::TextField> captionCurrentScore;
    // The column, its axis at x 0 of its own space.
    std::shared_ptr<display::Sprite> content;

private:
    std::string mode_;
};
