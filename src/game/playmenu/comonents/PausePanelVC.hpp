#pragma once
#include <memory>
#include <string>

#include "game/core/hud/ScorePanelBase.hpp"
#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"

// The panel of a paused, completed or failed story part: the screen darkened, a heading,
// the part's number, its best and running score, and the button row. The play menu fills
// the three captions before each show.
class PausePanelVC : public ScorePanelBase {
public:
    // `part` is the part played, which "repeat" and "next" carry.
    PausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas, const OpenGameParamVO& part);

    std::string_view className() const override { return "PausePanelVC"; }

    // "pause", "prtcmpltd" or "prtfaild". The completed heading grows in first; its
    // captions, buttons and sound come when it has.
    void show(const std::string& mode);
    void dispose() override;

    static constexpr double kGrowSeconds = 0.5;
    static constexpr double kHeadingStartY = 384;
    static constexpr double kHeadingY = 70;
    static constexpr double kMaxContentHeight = 830;

    std::shared_ptr<PausePanelControlsVC> controls;
    std::shared_ptr<display::Image> captionLevel;
    std::shared_ptr<display::TextField> captionCurrentPart;
    std::shared_ptr<display::Image> captionLevelCompleted;
    std::shared_ptr<display::Image> captionLevelFailed;

private:
    void showCaptions(const std::string& mode);
};
