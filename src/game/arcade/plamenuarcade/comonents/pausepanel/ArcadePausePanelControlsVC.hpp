#pragma once
#include <memory>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class PlayMenuArcadeGame;

// The button row of the arcade panel: quit, repeat and resume on a pause; quit and repeat
// at game over. A tap plays the tap sound, then resumes, starts a new game ("restrarc") or
// leaves for the main menu ("pnmnmn"). Only the first tap after the row is shown acts:
// the states it sends rebuild or replace the whole screen.
class ArcadePausePanelControlsVC : public display::Sprite {
public:
    ArcadePausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayMenuArcadeGame* playMenu);

    std::string_view className() const override { return "ArcadePausePanelControlsVC"; }

    // "pause" or "prtcmpltd".
    void show(const std::string& mode);
    void dispose() override;

    inline static const std::string RESUME = "resume";
    inline static const std::string REPEAT = "repeat";
    inline static const std::string QUIT = "quit";
    static constexpr double kGap = 30;

    std::shared_ptr<display::Button> resumeButton;
    std::shared_ptr<display::Button> repeatButton;
    std::shared_ptr<display::Button> quitButton;
    PlayMenuArcadeGame* playMenu;

private:
    void onTriggered(display::Event& event);

    bool acted_ = false;
    display::ListenerId triggeredListener_ = 0;
};
