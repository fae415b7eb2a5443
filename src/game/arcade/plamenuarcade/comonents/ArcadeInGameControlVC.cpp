#include "game/arcade/plamenuarcade/comonents/ArcadeInGameControlVC.hpp"

#include <algorithm>

#include "Main.hpp"
#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "platform/host/Platform.hpp"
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
    : playMenu(playMenu_) {
    const double sw = Config::screenWidth;
    const double sh = Config::screenHeight;

    pauseButton = std::make_shared<display::Button>(mainAtlas->getTexture("pauseBtn"));
    pauseButton->setName("pause");
    pauseButton->setX(sw - (pauseButton->width() + offset));
    pauseButton->setY(sh - (pauseButton->height() + offset));
    addChild(pauseButton);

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
    lifeCounter->setX(sw - (lifeIcon->x() + lifeIcon->width() + offset));
    lifeCounter->setY(offset);
    addChild(lifeCounter);

    potionBeeIcon = std::make_shared<display::Image>(mainAtlas->getTexture(Bonus::BONUS_POTION_BEE));
    potionFlyIcon = std::make_shared<display::Image>(mainAtlas->getTexture(Bonus::BONUS_POTION_FLY));
    for (const auto& icon : {potionBeeIcon, potionFlyIcon}) {
        icon->setX(offset);
        icon->setY(sh - (icon->height() + offset));
        icon->setVisible(false);
        addChild(icon);
    }
    potionBeeLabel = leftTopLabel(20, 22, 22, "");
    potionFlyLabel = leftTopLabel(20, 22, 22, "");
    for (const auto& label : {potionBeeLabel, potionFlyLabel}) {
        label->setVisible(false);
        addChild(label);
    }
    show();
}

ArcadeInGameControlVC::~ArcadeInGameControlVC() { stopListening(); }

void ArcadeInGameControlVC::show() {
    setVisible(true);
    if (!pauseListener_) {
        pauseListener_ = pauseButton->addEventListener("triggered", [this](display::Event&) { playMenu->pause(); });
    }
    if (!host_) {
        if (Main* main = Main::instance()) host_ = &main->platform().host;
        if (host_) keyListener_ = host_->addKeyDownListener([this](host::KeyboardEvent& event) { onKeyDown(event); });
    }
}

void ArcadeInGameControlVC::hide() {
    setVisible(false);
    stopListening();
}

void ArcadeInGameControlVC::stopListening() {
    if (pauseListener_) pauseButton->removeEventListener("triggered", pauseListener_);
    pauseListener_ = 0;
    if (host_ && keyListener_) host_->removeKeyDownListener(keyListener_);
    host_ = nullptr;
    keyListener_ = 0;
}

void ArcadeInGameControlVC::onKeyDown(host::KeyboardEvent& event) {
    if (event.keyCode() != host::backKeyCode) return;
    // The host would otherwise leave the game.
    event.preventDefault();
    event.stopImmediatePropagation();
    playMenu->pause();
}

void ArcadeInGameControlVC::score(int value) {
    score_ = value;
    labelScore->setText(std::to_string(value));
}

void ArcadeInGameControlVC::highScore(int value) {
    highScore_ = value;
    labelHighScore->setText(std::to_string(value));
}

// A loss reddens the count and (re)starts its fade; a gain shows the new count as it is.
// The count is written only above one life: at the last life the icon stands alone.
void ArcadeInGameControlVC::lifeCount(int value) {
    if (value < _lifeCount) {
        lifeCountText->setColor(RED);
        inRed = true;
        t = 0;
        UpdateList& updates = playMenu->gameLayer->updates;
        if (!updates.contains(redStep_)) redStep_ = updates.add([this] { update(); });
    }
    _lifeCount = value;
    lifeCountText->setText(std::to_string(value) + "x");
    lifeCountText->setVisible(value > 1);
}

void ArcadeInGameControlVC::update() {
    if (inRed && t > kRedRuns) {
        lifeCountText->setColor(WHITE);
        inRed = false;
        playMenu->gameLayer->updates.remove(redStep_);
        redStep_ = {};
    }
    ++t;
}

std::optional<ArcadeInGameControlVC::PotionSlot> ArcadeInGameControlVC::slotOf(const std::string& potion) {
    if (potion == Bonus::BONUS_POTION_BEE) {
        return PotionSlot{&numPotionBee, potionBeeIcon.get(), potionBeeLabel.get(), potionFlyIcon.get()};
    }
    if (potion == Bonus::BONUS_POTION_FLY) {
        return PotionSlot{&numPotionFly, potionFlyIcon.get(), potionFlyLabel.get(), potionBeeIcon.get()};
    }
    return std::nullopt;
}

// The first kind collected takes the left margin; the other sits 5 pixels to its right.
// An icon hidden again leaves the other where it stands.
void ArcadeInGameControlVC::addPotion(const std::string& potion, bool saveAccount) {
    (void)saveAccount;
    std::optional<PotionSlot> slot = slotOf(potion);
    if (!slot) return;
    int& count = *slot->count;
    count = std::min(count + 1, kMaxPotions);
    if (count == 1) {
        slot->icon->setVisible(true);
        const bool otherAtMargin = slot->other->visible() && slot->other->x() == offset;
        slot->icon->setX(otherAtMargin ? slot->other->x() + slot->other->width() + 5 : offset);
    } else {
        slot->label->setX(slot->icon->x() - 4);
        slot->label->setY(slot->icon->y());
        slot->label->setText(std::to_string(count));
        slot->label->setVisible(true);
    }
}

bool ArcadeInGameControlVC::removePotion(const std::string& potion) {
    std::optional<PotionSlot> slot = slotOf(potion);
    if (!slot) return false;
    int& count = *slot->count;
    count -= 1;
    if (count < 0) {
        count = 0;
        return false;
    }
    if (count == 0) {
        slot->icon->setVisible(false);
        slot->label->setVisible(false);
    } else if (count == 1) {
        slot->label->setVisible(false);
    } else {
        slot->label->setText(std::to_string(count));
        slot->label->setVisible(true);
    }
    return true;
}

// Both listeners go first: the host and the button must not call into a disposed HUD.
void ArcadeInGameControlVC::dispose() {
    stopListening();
    if (redStep_) playMenu->gameLayer->updates.remove(redStep_);
    redStep_ = {};
    removeChildren(true);
    display::Sprite::dispose();
}
