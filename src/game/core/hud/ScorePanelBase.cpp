/*
 * Builds the shade and the score column, then scales the column to the screen. Subclasses fill
 * `content` first and call fitContent() last, because the scale comes from the bounds the column
 * has at that moment. The captions are laid out from top to bottom, each placed from the bottom of
 * the one before, and the returned bottom edge tells the subclass where to go on.
 */
#include "game/core/hud/ScorePanelBase.hpp"

#include <algorithm>

#include "sys/Config.hpp"

ScorePanelBase::ScorePanelBase(const display::TextureAtlas& mainAtlas) {
    shadowLight = std::make_shared<display::Image>(mainAtlas.getTexture("pausePanalShadowLight"));
    addChild(shadowLight);
    stretchShadow();
    content = std::make_shared<display::Sprite>();
    addChild(content);
    setVisible(false);
}

std::shared_ptr<display::TextField> ScorePanelBase::caption(double width, double height, const std::string& text,
                                                            double size, std::uint32_t color, double y, bool bold) {
    auto field = std::make_shared<display::TextField>(width, height, text, Config::FONTNAME, size, color, bold);
    field->setVAlign(display::VAlign::Top);
    // With the pivot at half the width and x left at 0, the field is centred on the column's axis.
    field->setPivotX(width / 2);
    field->setY(y);
    return field;
}

// With top 0 and a gap of 20, the fields start at 0, 54, 134 and 188, and the result is 188 + 60 =
// 248.
double ScorePanelBase::addScoreCaptions(double top, double gapAboveScore, bool boldHeadings,
                                        const std::string& initialValue) {
    captionHighScore = caption(217, 54, "HIGH SCORE", 50, WHITE, top, boldHeadings);
    captionCurrentHightScore =
        caption(100, 60, initialValue, 60, ORANGE, captionHighScore->y() + captionHighScore->height());
    captionScore = caption(217, 54, "SCORE", 50, WHITE,
                           captionCurrentHightScore->y() + captionCurrentHightScore->height() + gapAboveScore,
                           boldHeadings);
    captionCurrentScore = caption(100, 60, initialValue, 60, ORANGE, captionScore->y() + captionScore->height());
    for (const auto& field : {captionHighScore, captionCurrentHightScore, captionScore, captionCurrentScore}) {
        content->addChild(field);
    }
    return captionCurrentScore->y() + captionCurrentScore->height();
}

void ScorePanelBase::setScoreCaptionsVisible(bool visible) {
    for (const auto& field : {captionHighScore, captionCurrentHightScore, captionScore, captionCurrentScore}) {
        field->setVisible(visible);
    }
}

void ScorePanelBase::fitContent(double margin, double maxHeight) {
    const double sw = Config::screenWidth;
    const double sh = Config::screenHeight;
    // Measured in the column's own space, so a scale or position it already has does not enter the
    // result.
    const display::Rectangle built = content->getBounds(content.get());
    const double boxHeight = std::min(sh - margin, maxHeight);
    // The smaller ratio wins, so neither side overflows; an empty column keeps scale 1 instead of
    // dividing by zero.
    const double scale = built.width > 0 && built.height > 0 ? std::min(sw / built.width, boxHeight / built.height) : 1;
    content->setScale(scale);
    content->setX(sw / 2);
    // The last term takes out the column's own top offset. On a screen 600 high, a column 200 high
    // starting at y 10 with scale 2 gets y = 100 - 20 = 80, so its top shows at 100 and its bottom
    // at 500.
    content->setY((sh - built.height * scale) / 2 - built.y * scale);
}

void ScorePanelBase::stretchShadow() {
    shadowLight->setWidth(Config::screenWidth);
    shadowLight->setHeight(Config::screenHeight);
}

void ScorePanelBase::dispose() {
    removeChildren(true);
    display::Sprite::dispose();
}
