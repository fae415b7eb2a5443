#pragma once
#include <memory>
#include <string>

#include "game/core/hud/PanelButtonRow.hpp"
#include "platform/display/TextureAtlas.hpp"

class PlayMenuArcadeGame;

// The button row of the arcade panel: quit, repeat and resume on a pause; quit and repeat
// at game over. A tap resumes, starts a new game ("restrarc") or leaves for the main menu
// ("pnmnmn"); only the first tap after the row is shown acts.
class ArcadePausePanelControlsVC : public PanelButtonRow {
public:
    ArcadePausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayMenuArcadeGame* playMenu);

    std::string_view className() const override { return "ArcadePausePanelControlsVC"; }

    inline static const std::string RESUME = "resume";
    inline static const std::string REPEAT = "repeat";
    inline static const std::string QUIT = "quit";

    std::shared_ptr<display::Button> resumeButton;
    std::shared_ptr<display::Button> repeatButton;
    std::shared_ptr<display::Button> quitButton;
    PlayMenuArcadeGame* playMenu;
};
