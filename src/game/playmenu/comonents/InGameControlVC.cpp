/*
 * Lays out the story HUD and keeps its potion counts in step with the player's account. The
 * constructor places the labels and fills the potion row from the account; after that, addPotion
 * and removePotion first let the base class update the shown counts, then copy those counts into
 * the account data. The goal kept here is also the one the play menu judges the score by. A pause
 * request only sends a state, and the HUD is hidden when the menu enters its pause mode.
 */
#include "game/playmenu/comonents/InGameControlVC.hpp"

#include <algorithm>
#include <utility>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/playmenu/PlayMenuState.hpp"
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

}  // namespace

InGameControlVC::InGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas)
    : InGameControlBase(*mainAtlas), accountProxy(KLG::getProxy<AccountProxy>(AccountProxy::NAME)) {
    counterIcon = std::make_shared<display::Image>(mainAtlas->getTexture("countDownWatch"));
    counterIcon->setX(Config::screenWidth - (counterIcon->width() + offset));
    counterIcon->setY(offset);
    addChild(counterIcon);
    labelCountDown = std::make_shared<display::TextField>(counterIcon->width(), counterIcon->height(), "",
                                                          Config::FONTNAME, 55, WHITE);
    labelCountDown->setX(counterIcon->x());
    labelCountDown->setY(counterIcon->y());
    // The label covers the watch icon exactly, and is kept from being a touch target itself.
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
    // Each row is placed from the position and height of the one above, so the labels must be set
    // up from top to bottom.
    labelScore->setY(labelHighScore->y() + labelHighScore->height() + 4);
    labelGoal = scoreLabel(GOAL_FONT);
    labelGoal->setX(labelScore->x());
    labelGoal->setY(labelScore->y() + labelScore->height() + 4);
    for (const auto& label : {labelHighScore, labelScore, labelGoal}) addChild(label);

    addPotions(*mainAtlas);

    // The potions the player owns, shown without writing the account back: no more than
    // the HUD holds, whatever the account says.
    const AccountDataVO& account = accountProxy->data();
    // A negative amount shows no potions and one above kMaxPotions shows kMaxPotions. Passing
    // false leaves the account's own number as it was, even when the row shows fewer.
    for (const auto& [potion, owned] : {std::pair{&Bonus::BONUS_POTION_BEE, account.beePotionAmount},
                                        std::pair{&Bonus::BONUS_POTION_FLY, account.flyPotionAmount}}) {
        for (int i = 0; i < std::clamp(owned, 0, kMaxPotions); ++i) addPotion(*potion, false);
    }
}

void InGameControlVC::requestPause() { sendState(PlayMenuState::PAUSE); }

void InGameControlVC::goal(int value) {
    // PlayGameMenuClassic::gameOver reads this value back, so the goal shown and the goal judged
    // are the same number.
    goal_ = value;
    labelGoal->setText(std::to_string(value));
}

// Once the last ten seconds have begun the countdown stays red.
void InGameControlVC::time(int seconds) {
    labelCountDown->setText(std::to_string(seconds));
    // The flag is never cleared: after time(9) a call of time(30) would still draw in red.
    if (seconds < 10) red_ = true;
    labelCountDown->setColor(red_ ? RED : WHITE);
}

void InGameControlVC::addPotion(const std::string& potion, bool saveAccount) {
    // The base class is asked first, since it updates the counts copied below. When it reports no
    // gain, the account stays untouched even with saveAccount set.
    if (!showPotionGained(potion) || !saveAccount) return;
    accountProxy->data().beePotionAmount = numPotionBee;
    accountProxy->data().flyPotionAmount = numPotionFly;
}

bool InGameControlVC::removePotion(const std::string& potion) {
    // The count is written back whether or not a potion was spent, so the account follows the HUD.
    // An id that is neither potion returns false and leaves the account alone; the sound plays
    // only for a potion really spent.
    const bool spent = showPotionSpent(potion);
    AccountDataVO& account = accountProxy->data();
    if (potion == Bonus::BONUS_POTION_BEE) {
        account.beePotionAmount = numPotionBee;
    } else if (potion == Bonus::BONUS_POTION_FLY) {
        account.flyPotionAmount = numPotionFly;
    } else {
        return false;
    }
    if (spent) KLG::soundMan()->playFx(SoundList::POTION_PROTECT);
    return spent;
}
