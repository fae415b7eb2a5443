#include "game/playmenu/comonents/InGameControlVC.hpp"

#include "KLG.hpp"
#include "Main.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "platform/host/Platform.hpp"
#include "sendState.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
const std::string GOAL_FONT = "GoalFont";

std::shared_ptr<display::TextField> scoreLabel(const std::string& font, const std::string& text = "") {
    auto label = std::make_shared<display::TextField>(200, 32, text, font, 30, WHITE);
    label->setHAlign(display::HAlign::Left);
    label->setVAlign(display::VAlign::Top);
    return label;
}

std::shared_ptr<display::TextField> potionLabel() {
    auto label = std::make_shared<display::TextField>(20, 22, "", Config::FONTNAME, 22, WHITE);
    label->setHAlign(display::HAlign::Left);
    label->setVAlign(display::VAlign::Top);
    label->setVisible(false);
    return label;
}

}  // namespace

InGameControlVC::InGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas)
    : accountProxy(KLG::getProxy<AccountProxy>(AccountProxy::NAME)) {
    const double sw = Config::screenWidth;
    const double sh = Config::screenHeight;

    pauseButton = std::make_shared<display::Button>(mainAtlas->getTexture("pauseBtn"));
    pauseButton->setName("pause");
    pauseButton->setX(sw - (pauseButton->width() + offset));
    pauseButton->setY(sh - (pauseButton->height() + offset));
    addChild(pauseButton);

    counterIcon = std::make_shared<display::Image>(mainAtlas->getTexture("countDownWatch"));
    counterIcon->setX(sw - (counterIcon->width() + offset));
    counterIcon->setY(offset);
    addChild(counterIcon);
    labelCountDown = std::make_shared<display::TextField>(counterIcon->width(), counterIcon->height(), "",
                                                          Config::FONTNAME, 55, WHITE);
    labelCountDown->setX(counterIcon->x());
    labelCountDown->setY(counterIcon->y());
    labelCountDown->setTouchable(false);
    addChild(labelCountDown);

    gameInfoPanelBack = std::make_shared<display::Image>(mainAtlas->getTexture("gameInfoPanelBack"));
    gameInfoPanelBack->setX(offset);
    gameInfoPanelBack->setY(offset);
    addChild(gameInfoPanelBack);
    labelHighScore = scoreLabel(Config::FONTNAME, "000000");
    labelHighScore->setX(gameInfoPanelBack->x() + 165);
    labelHighScore->setY(gameInfoPanelBack->y() + 3);
    labelScore = scoreLabel(Config::FONTNAME);
    labelScore->setX(labelHighScore->x());
    labelScore->setY(labelHighScore->y() + labelHighScore->height() + 4);
    labelGoal = scoreLabel(GOAL_FONT);
    labelGoal->setX(labelScore->x());
    labelGoal->setY(labelScore->y() + labelScore->height() + 4);
    for (const auto& label : {labelHighScore, labelScore, labelGoal}) addChild(label);

    potionBeeIcon = std::make_shared<display::Image>(mainAtlas->getTexture(Bonus::BONUS_POTION_BEE));
    potionFlyIcon = std::make_shared<display::Image>(mainAtlas->getTexture(Bonus::BONUS_POTION_FLY));
    for (const auto& icon : {potionBeeIcon, potionFlyIcon}) {
        icon->setX(offset);
        icon->setY(sh - (icon->height() + offset));
        icon->setVisible(false);
        addChild(icon);
    }
    potionBeeLabel = potionLabel();
    potionFlyLabel = potionLabel();
    addChild(potionBeeLabel);
    addChild(potionFlyLabel);

    // The potions the player owns, shown without writing the account back.
    const AccountDataVO& account = accountProxy->data();
    for (int i = 0; i < account.beePotionAmount; ++i) addPotion(Bonus::BONUS_POTION_BEE, false);
    for (int i = 0; i < account.flyPotionAmount; ++i) addPotion(Bonus::BONUS_POTION_FLY, false);
}

InGameControlVC::~InGameControlVC() { stopListening(); }

void InGameControlVC::show() {
    setVisible(true);
    if (!pauseListener_) {
        pauseListener_ = pauseButton->addEventListener("triggered", [this](display::Event&) { onPauseTriggered(); });
    }
    if (!host_) {
        if (Main* main = Main::instance()) host_ = &main->platform().host;
        if (host_) keyListener_ = host_->addKeyDownListener([this](host::KeyboardEvent& event) { onKeyDown(event); });
    }
}

void InGameControlVC::hide() {
    setVisible(false);
    stopListening();
}

void InGameControlVC::stopListening() {
    if (pauseListener_) pauseButton->removeEventListener("triggered", pauseListener_);
    pauseListener_ = 0;
    if (host_ && keyListener_) host_->removeKeyDownListener(keyListener_);
    host_ = nullptr;
    keyListener_ = 0;
}

// The pause button makes no tap sound of its own: the pause silences everything.
void InGameControlVC::onPauseTriggered() { sendState(PlayMenuState::PAUSE); }

void InGameControlVC::onKeyDown(host::KeyboardEvent& event) {
    if (event.keyCode() != host::backKeyCode) return;
    // The host would otherwise leave the game.
    event.preventDefault();
    event.stopImmediatePropagation();
    sendState(PlayMenuState::PAUSE);
}

void InGameControlVC::writeLabel(display::TextField& label, int value) { label.setText(std::to_string(value)); }

void InGameControlVC::highScore(int value) {
    highScore_ = value;
    writeLabel(*labelHighScore, value);
}

void InGameControlVC::score(int value) {
    score_ = value;
    writeLabel(*labelScore, value);
}

void InGameControlVC::goal(int value) {
    goal_ = value;
    writeLabel(*labelGoal, value);
}

// Once the last ten seconds have begun the countdown stays red.
void InGameControlVC::time(int seconds) {
    writeLabel(*labelCountDown, seconds);
    if (seconds < 10) red_ = true;
    labelCountDown->setColor(red_ ? RED : WHITE);
}

std::optional<InGameControlVC::PotionSlot> InGameControlVC::slotOf(const std::string& potion) {
    AccountDataVO& account = accountProxy->data();
    if (potion == Bonus::BONUS_POTION_BEE) {
        return PotionSlot{&numPotionBee, potionBeeIcon.get(), potionBeeLabel.get(), potionFlyIcon.get(),
                          &account.beePotionAmount};
    }
    if (potion == Bonus::BONUS_POTION_FLY) {
        return PotionSlot{&numPotionFly, potionFlyIcon.get(), potionFlyLabel.get(), potionBeeIcon.get(),
                          &account.flyPotionAmount};
    }
    return std::nullopt;
}

// The first kind shown takes the left margin; the second sits 5 pixels to its right. An
// icon hidden again leaves the other where it stands.
void InGameControlVC::addPotion(const std::string& potion, bool saveAccount) {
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
        writeLabel(*slot->label, count);
        slot->label->setVisible(true);
    }
    if (saveAccount) {
        accountProxy->data().beePotionAmount = numPotionBee;
        accountProxy->data().flyPotionAmount = numPotionFly;
    }
}

bool InGameControlVC::removePotion(const std::string& potion) {
    std::optional<PotionSlot> slot = slotOf(potion);
    if (!slot) return false;
    int& count = *slot->count;
    count -= 1;
    if (count < 0) {
        count = 0;
        *slot->amount = 0;
        return false;
    }
    if (count == 0) {
        slot->icon->setVisible(false);
        slot->label->setVisible(false);
    } else if (count == 1) {
        slot->label->setVisible(false);
    } else {
        writeLabel(*slot->label, count);
        slot->label->setVisible(true);
    }
    *slot->amount = count;
    KLG::soundMan()->playFx(SoundList::POTION_PROTECT);
    return true;
}

void InGameControlVC::dispose() {
    stopListening();
    removeChildren(true);
    display::Sprite::dispose();
}
