/*
 * Builds the arcade HUD once, placing pieces from the positions and sizes of those set up before
 * them, so the order of the constructor's blocks matters. After that the code here deals with the
 * life counter, while potion calls go on to the base class. A lost life puts a step into the play
 * layer's update list; that step counts its own runs, turns the text white again and takes itself
 * out. The play layer therefore has to be alive for life changes and for dispose().
 */
#include "game/arcade/plamenuarcade/comonents/ArcadeInGameControlVC.hpp"

#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "sys/Config.hpp"

namespace {

std::shared_ptr<display::TextField> leftTopLabel(double width, double height, double size, const std::string& text) {
    auto label = std::make_shared<display::TextField>(width, height, text, Config::FONTNAME, size,
                                                      ArcadeInGameControlVC::WHITE);
    label->setHAlign(display::HAlign::Left);
    label->setVAlign(display::VAlign::Top);
    label->setTouchable(false);
    return label;
}

}  // namespace

ArcadeInGameControlVC::ArcadeInGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                             PlayMenuArcadeGame* playMenu_)
    : InGameControlBase(*mainAtlas), playMenu(playMenu_) {
    gameInfoPanelBack = std::make_shared<display::Image>(mainAtlas->getTexture("gameInfoPanelBackArcade"));
    gameInfoPanelBack->setX(offset);
    gameInfoPanelBack->setY(offset);
    gameInfoPanelBack->setTouchable(false);
    addChild(gameInfoPanelBack);
    labelHighScore = leftTopLabel(200, 32, 30, "000000");
    labelHighScore->setName("highscore");
    labelHighScore->setX(gameInfoPanelBack->x() + 165);
    labelHighScore->setY(gameInfoPanelBack->y() + 2);
    addChild(labelHighScore);
    labelScore = leftTopLabel(200, 30, 30, "000000");
    labelScore->setName("score");
    labelScore->setX(labelHighScore->x());
    // One row under the best score: with the label 32 high and a gap of 4, this row starts 36
    // below the first.
    labelScore->setY(labelHighScore->y() + labelHighScore->height() + 4);
    addChild(labelScore);

    lifeCounter = std::make_shared<display::Sprite>();
    lifeCounter->setTouchable(false);
    lifeCountText = std::make_shared<display::TextField>(40, 42, "", Config::FONTNAME, 40, WHITE);
    lifeCountText->setName("lives");
    lifeCounter->addChild(lifeCountText);
    lifeIcon = std::make_shared<display::Image>(mainAtlas->getTexture("liveicon"));
    lifeIcon->setX(lifeCountText->width() + 5);
    lifeCounter->addChild(lifeIcon);
    // The counter is placed by its right edge, so the icon's x and width must be settled first.
    // The text is 40 wide and the icon starts at 45; an icon 30 wide with an offset of 10 would
    // put the counter 85 left of the screen's right edge.
    lifeCounter->setX(Config::screenWidth - (lifeIcon->x() + lifeIcon->width() + offset));
    lifeCounter->setY(offset);
    addChild(lifeCounter);

    addPotions(*mainAtlas);
    for (const auto& label : {potionBeeLabel, potionFlyLabel}) label->setTouchable(false);
    show();
}

void ArcadeInGameControlVC::requestPause() { playMenu->pause(); }

// A loss reddens the count and (re)starts its fade; a gain shows the new count as it is.
// The count is written only above one life: at the last life the icon stands alone.
void ArcadeInGameControlVC::lifeCount(int value) {
    // The count starts at 0, so setting the first number of lives is a gain and does not flash
    // red.
    if (value < _lifeCount) {
        lifeCountText->setColor(RED);
        inRed = true;
        t = 0;
        UpdateList& updates = playMenu->gameLayer->updates;
        // A second loss during the red finds the step still listed: it just restarts `t`, and
        // update() is not run twice per pass.
        if (!updates.contains(redStep_)) redStep_ = updates.add([this] { update(); });
    }
    _lifeCount = value;
    // The text is set even when it is about to be hidden: 3 shows "3x", while 1 writes "1x" and
    // hides it.
    lifeCountText->setText(std::to_string(value) + "x");
    lifeCountText->setVisible(value > 1);
}

void ArcadeInGameControlVC::update() {
    // The test comes before the increment, so run n sees t = n - 1: the count stays red for 21
    // runs and turns white on the 22nd.
    if (inRed && t > kRedRuns) {
        lifeCountText->setColor(WHITE);
        inRed = false;
        playMenu->gameLayer->updates.remove(redStep_);
        // With the handle empty, dispose() has nothing to remove and the next loss adds a new
        // step.
        redStep_ = {};
    }
    ++t;
}

void ArcadeInGameControlVC::addPotion(const std::string& potion, bool saveAccount) {
    (void)saveAccount;
    showPotionGained(potion);
}

bool ArcadeInGameControlVC::removePotion(const std::string& potion) { return showPotionSpent(potion); }

// The red step leaves the play layer's list first: the loop must not call into a disposed HUD.
void ArcadeInGameControlVC::dispose() {
    if (redStep_) playMenu->gameLayer->updates.remove(redStep_);
    redStep_ = {};
    InGameControlBase::dispose();
}
