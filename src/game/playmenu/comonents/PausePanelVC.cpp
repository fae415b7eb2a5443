/*
 * Builds one panel for three outcomes and switches between them by hiding everything and then
 * showing what the mode needs. Pause and failure show their captions and buttons at once.
 * Completion runs a tween on its heading first, and the tween's callback reveals the rest, so a
 * new show or a dispose has to cancel that tween. The caption texts are not set here beyond
 * placeholders; the play menu fills them before it calls show.
 */
#include "game/playmenu/comonents/PausePanelVC.hpp"

#include <initializer_list>

#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/display/Stage.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

PausePanelVC::PausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas, const OpenGameParamVO& part)
    : ScorePanelBase(*mainAtlas) {
    auto heading = [&](std::shared_ptr<display::Texture> picture) {
        auto image = std::make_shared<display::Image>(std::move(picture));
        // The pivot at half the width centres each heading on the content's x of 0, and it stays
        // hidden until show picks it.
        image->setPivotX(image->width() / 2);
        image->setVisible(false);
        content->addChild(image);
        return image;
    };
    captionLevel = heading(mainAtlas->getTexture("levelCaption"));
    captionLevelCompleted = heading(mainAtlas->getTexture("levelCompletedCap"));
    // A pivot at mid-height as well makes this heading grow from its centre when show scales it up
    // from 0.
    captionLevelCompleted->setPivotY(captionLevelCompleted->height() / 2);
    captionLevelCompleted->setY(kHeadingY);
    captionLevelFailed = heading(mainAtlas->getTexture("failedCap"));

    captionCurrentPart = caption(100, 50, std::string("00") + "/" + "00", 40, WHITE, captionLevel->height() + 10);
    content->addChild(captionCurrentPart);
    // The column is stacked downward: the part number sits below the level heading, the scores
    // below that, and the returned bottom edge places the buttons.
    const double scoresBottom =
        addScoreCaptions(captionCurrentPart->y() + captionCurrentPart->height() + 10, 10, true, "");
    controls = std::make_shared<PausePanelControlsVC>(mainAtlas, part);
    controls->setY(scoresBottom + 20);
    content->addChild(controls);

    // Fitted once, as built, into the screen's width and its height less 20 (at most 830).
    fitContent(20, kMaxContentHeight);
}

// Everything is hidden first, so nothing of an earlier mode remains. A mode that matches none of
// the three leaves just the shadow and an empty panel.
void PausePanelVC::show(const std::string& mode) {
    for (display::DisplayObject* each : std::initializer_list<display::DisplayObject*>{
             captionLevel.get(), captionLevelCompleted.get(), captionLevelFailed.get(), captionCurrentPart.get(),
             captionHighScore.get(), captionCurrentHightScore.get(), captionScore.get(), captionCurrentScore.get(),
             controls.get()}) {
        each->setVisible(false);
    }
    // Without this, a heading still growing from an earlier completed show would finish later and
    // bring up the completed buttons over the new mode.
    if (display::Stage* onStage = stage()) onStage->juggler().removeTweens(captionLevelCompleted.get());
    if (mode == PlayMenuState::PAUSE) {
        captionLevel->setVisible(true);
        showCaptions(mode);
    } else if (mode == PlayMenuState::PART_COMPLETED) {
        // Until the heading has grown in, only it and the shadow show: no button can be hit.
        captionLevelCompleted->setScale(0);
        // The heading starts at y 384 with no size and travels up to 70 while it grows, over half
        // a second.
        captionLevelCompleted->setY(kHeadingStartY);
        captionLevelCompleted->setVisible(true);
        // Runs once the heading has its full size. It captures the panel by plain pointer, so the
        // tween must not outlive the panel.
        auto grown = [this] {
            KLG::soundMan()->playFx(SoundList::LEVEL_COMPLETED);
            showCaptions(PlayMenuState::PART_COMPLETED);
        };
        if (display::Stage* onStage = stage()) {
            auto tween = onStage->juggler().tween(captionLevelCompleted, kGrowSeconds,
                                                  {{tween::Tween::Property::Y, kHeadingY},
                                                   {tween::Tween::Property::ScaleX, 1},
                                                   {tween::Tween::Property::ScaleY, 1}},
                                                  tween::Transition::EaseOut);
            tween->onComplete(grown);
        } else {
            // Off the stage there is no juggler to run the tween, so the end state is set directly
            // and the callback is called at once.
            captionLevelCompleted->setScale(1);
            captionLevelCompleted->setY(kHeadingY);
            grown();
        }
    } else if (mode == PlayMenuState::PART_FAILED) {
        KLG::soundMan()->playFx(SoundList::LEVEL_FAIL);
        captionLevelFailed->setVisible(true);
        showCaptions(mode);
    }
    stretchShadow();
    setVisible(true);
}

void PausePanelVC::showCaptions(const std::string& mode) {
    // The buttons receive the mode, while the part number and the scores show the same way in all
    // three modes.
    controls->show(mode);
    captionCurrentPart->setVisible(true);
    setScoreCaptionsVisible(true);
}

// A heading still growing must not call back into a panel that is gone.
void PausePanelVC::dispose() {
    // Done before the base class disposes the panel, while the stage and the heading can still be
    // reached.
    if (display::Stage* onStage = stage()) onStage->juggler().removeTweens(captionLevelCompleted.get());
    ScorePanelBase::dispose();
}
