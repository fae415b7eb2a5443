#include "game/playmenu/comonents/PausePanelVC.hpp"

#include <algorithm>
#include <initializer_list>

#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/display/Stage.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

std::shared_ptr<display::TextField> caption(double width, double height, const std::string& text, double size,
                                            std::uint32_t color, bool bold = false) {
    auto field = std::make_shared<display::TextField>(width, height, text, Config::FONTNAME, size, color, bold);
    field->setVAlign(display::VAlign::Top);
    field->setPivotX(width / 2);
    return field;
}

}  // namespace

PausePanelVC::PausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayGameMenuClassic* playMenu) {
    shadowLight = std::make_shared<display::Image>(mainAtlas->getTexture("pausePanalShadowLight"));
    addChild(shadowLight);
    stretchShadow();

    content = std::make_shared<display::Sprite>();
    addChild(content);
    auto heading = [&](std::shared_ptr<display::Texture> picture) {
        auto image = std::make_shared<display::Image>(std::move(picture));
        image->setPivotX(image->width() / 2);
        image->setVisible(false);
        content->addChild(image);
        return image;
    };
    captionLevel = heading(mainAtlas->getTexture("levelCaption"));
    captionLevelCompleted = heading(mainAtlas->getTexture("levelCompletedCap"));
    captionLevelCompleted->setPivotY(captionLevelCompleted->height() / 2);
    captionLevelCompleted->setY(kHeadingY);
    captionLevelFailed = heading(mainAtlas->getTexture("failedCap"));

    captionCurrentPart = caption(100, 50, std::string("00") + "/" + "00", 40, WHITE);
    captionCurrentPart->setY(captionLevel->height() + 10);
    captionHighScore = caption(217, 54, "HIGH SCORE", 50, WHITE, true);
    captionHighScore->setY(captionCurrentPart->y() + captionCurrentPart->height() + 10);
    captionCurrentHightScore = caption(100, 60, "", 60, ORANGE);
    captionCurrentHightScore->setY(captionHighScore->y() + captionHighScore->height());
    captionScore = caption(217, 54, "SCORE", 50, WHITE, true);
    captionScore->setY(captionCurrentHightScore->y() + captionCurrentHightScore->height() + 10);
    captionCurrentScore = caption(100, 60, "", 60, ORANGE);
    captionCurrentScore->setY(captionScore->y() + captionScore->height());
    for (const auto& field :
         {captionCurrentPart, captionHighScore, captionCurrentHightScore, captionScore, captionCurrentScore}) {
        content->addChild(field);
    }
    controls = std::make_shared<PausePanelControlsVC>(mainAtlas, playMenu);
    controls->setY(captionCurrentScore->y() + captionCurrentScore->height() + 20);
    content->addChild(controls);

    // Fitted once, as built, into the screen's width and its height less 20 (at most 830),
    // with its axis at the middle of the screen.
    const double sw = Config::screenWidth;
    const double sh = Config::screenHeight;
    const display::Rectangle built = content->getBounds(content.get());
    const double boxHeight = std::min(sh - 20, kMaxContentHeight);
    const double scale = built.width > 0 && built.height > 0 ? std::min(sw / built.width, boxHeight / built.height) : 1;
    content->setScale(scale);
    content->setX(sw / 2);
    content->setY((sh - built.height * scale) / 2 - built.y * scale);

    setVisible(false);
}

void PausePanelVC::stretchShadow() {
    shadowLight->setWidth(Config::screenWidth);
    shadowLight->setHeight(Config::screenHeight);
}

void PausePanelVC::show(const std::string& mode) {
    for (display::DisplayObject* each : std::initializer_list<display::DisplayObject*>{
             captionLevel.get(), captionLevelCompleted.get(), captionLevelFailed.get(), captionCurrentPart.get(),
             captionHighScore.get(), captionCurrentHightScore.get(), captionScore.get(), captionCurrentScore.get(),
             controls.get()}) {
        each->setVisible(false);
    }
    if (display::Stage* onStage = stage()) onStage->juggler().removeTweens(captionLevelCompleted.get());
    if (mode == PlayMenuState::PAUSE) {
        captionLevel->setVisible(true);
        showCaptions(mode);
    } else if (mode == PlayMenuState::PART_COMPLETED) {
        // Until the heading has grown in, only it and the shadow show: no button can be hit.
        captionLevelCompleted->setScale(0);
        captionLevelCompleted->setY(kHeadingStartY);
        captionLevelCompleted->setVisible(true);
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
    controls->show(mode);
    for (const auto& field :
         {captionCurrentPart, captionHighScore, captionCurrentHightScore, captionScore, captionCurrentScore}) {
        field->setVisible(true);
    }
}

// A heading still growing must not call back into a panel that is gone.
void PausePanelVC::dispose() {
    if (display::Stage* onStage = stage()) onStage->juggler().removeTweens(captionLevelCompleted.get());
    removeChildren(true);
    display::Sprite::dispose();
}
