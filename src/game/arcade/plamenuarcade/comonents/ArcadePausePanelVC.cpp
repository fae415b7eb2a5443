/*
 * Stacks the score captions and the button row in one column, fits that column once, then on each
 * show decides which parts are visible and stretches the shadow again.
 */
#include "game/arcade/plamenuarcade/comonents/ArcadePausePanelVC.hpp"

#include "game/playmenu/PlayMenuState.hpp"

ArcadePausePanelVC::ArcadePausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                       PlayMenuArcadeGame* playMenu)
    : ScorePanelBase(*mainAtlas) {
    const double scoresBottom = addScoreCaptions(0, 40, false, " ");
    captionCurrentHightScore->setName("highscore");
    captionCurrentScore->setName("score");
    controls = std::make_shared<ArcadePausePanelControlsVC>(mainAtlas, playMenu);
    controls->setY(scoresBottom + 100);
    content->addChild(controls);

    // Fitted once, as built, into the screen's width and its height less 100 (at most 768).
    fitContent(100, kMaxContentHeight);
}

void ArcadePausePanelVC::show(const std::string& mode) {
    // Captions are hidden first and come back just for the two known modes. Another mode still
    // shows the panel and is recorded, but the button row is not told of it.
    setScoreCaptionsVisible(false);
    if (mode == PlayMenuState::PAUSE || mode == PlayMenuState::PART_COMPLETED) {
        controls->show(mode);
        setScoreCaptionsVisible(true);
    }
    mode_ = mode;
    stretchShadow();
    setVisible(true);
}
