#include "game/arcade/plamenuarcade/comonents/ArcadePausePanelVC.hpp"

#include <algorithm>
#include <initializer_list>

#include "game/playmenu/PlayMenuState.hpp"
#include "sys/Config.hpp"

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

// A text of the column, centred on its axis.
std::shared_ptr<display::TextField> caption(double width, double height, const std::string& text, double size,
                                            std::uint32_t color, double y) {
    auto field = std::make_shared<display::TextField>(width, height, text, Config::FONTNAME, size, color);
    field->setVAlign(display::VAlign::Top);
    field->setPivotX(width / 2);
    field->setY(y);
    return field;
}

}  // namespace

ArcadePausePanelVC::ArcadePausePanelVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                       PlayMenuArcadeGame* playMenu) {
    const double sw = Config::screenWidth;
    const double sh = Config::screenHeight;
    shadowLight = std::make_shared<display::Image>(mainAtlas->getTexture("pausePanalShadowLight"));
    shadowLight->setWidth(sw);
    shadowLight->setHeight(sh);
    addChild(shadowLight);

    content = std::make_shared<display::Sprite>();
    addChild(content);
    captionHighScore = caption(217, 54, "HIGH SCORE", 50, WHITE, 0);
    captionCurrentHightScore = caption(100, 60, " ", 60, ORANGE, captionHighScore->y() + captionHighScore->height());
    captionScore = caption(217, 54, "SCORE", 50, WHITE,
                           captionCurrentHightScore->y() + captionCurrentHightScore->height() + 40);
    captionCurrentScore = caption(100, 60, " ", 60, ORANGE, captionScore->y() + captionScore->height());
    captionCurrentHightScore->setName("highscore");
    captionCurrentScore->setName("score");
    for (const auto& field : {captionHighScore, captionCurrentHightScore, captionScore, captionCurrentScore}) {
        content->addChild(field);
    }
    controls = std::make_shared<ArcadePausePanelControlsVC>(mainAtlas, playMenu);
    controls->setY(captionCurrentScore->y() + captionCurrentScore->height() + 100);
    content->addChild(controls);

    // Fitted once, as built, into the screen's width and its height less 100 (at most
    // 768), keeping its proportions, with its axis at the middle of the screen.
    const display::Rectangle built = content->getBounds(content.get());
    const double boxHeight = std::min(sh - 100, kMaxContentHeight);
    const double scale = built.width > 0 && built.height > 0 ? std::min(sw / built.width, boxHeight / built.height) : 1;
    content->setScale(scale);
    content->setX(sw / 2);
    content->setY((sh - built.height * scale) / 2 - built.y * scale);

    setVisible(false);
}

void ArcadePausePanelVC::show(const std::string& mode) {
    const auto texts = {captionHighScore, captionCurrentHightScore, captionScore, captionCurrentScore};
    for (const auto& field : texts) field->setVisible(false);
    if (mode == PlayMenuState::PAUSE || mode == PlayMenuState::PART_COMPLETED) {
        controls->show(mode);
        for (const auto& field : texts) field->setVisible(true);
    }
    mode_ = mode;
    shadowLight->setWidth(Config::screenWidth);
    shadowLight->setHeight(Config::screenHeight);
    setVisible(true);
}

void ArcadePausePanelVC::dispose() {
    removeChildren(true);
    display::Sprite::dispose();
}
