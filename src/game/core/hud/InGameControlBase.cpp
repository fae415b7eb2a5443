/*
 * Drives the shared HUD: show() attaches a pause button listener and a key listener, and both end
 * in requestPause(), which each concrete HUD defines. hide(), dispose() and the destructor all
 * detach them through stopListening(). Potion changes go through slotOf(), which picks the count,
 * icon and label of one kind, so that gaining and spending share one path for both kinds.
 * addPotions() has to run before a potion is gained or spent, since the slot's pointers are used
 * unchecked.
 */
#include "game/core/hud/InGameControlBase.hpp"

#include <algorithm>

#include "Main.hpp"
#include "game/bonus/Bonus.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "platform/host/Platform.hpp"
#include "sys/Config.hpp"

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

}  // namespace

InGameControlBase::InGameControlBase(const display::TextureAtlas& mainAtlas) {
    pauseButton = std::make_shared<display::Button>(mainAtlas.getTexture("pauseBtn"));
    pauseButton->setName("pause");
    // Position follows from the button's own size: its right and bottom edges stand `offset`
    // pixels inside the screen.
    pauseButton->setX(Config::screenWidth - (pauseButton->width() + offset));
    pauseButton->setY(Config::screenHeight - (pauseButton->height() + offset));
    addChild(pauseButton);
}

// The listeners capture a bare `this`, so they must be gone before the object is.
InGameControlBase::~InGameControlBase() { stopListening(); }

void InGameControlBase::addPotions(const display::TextureAtlas& mainAtlas) {
    potionBeeIcon = std::make_shared<display::Image>(mainAtlas.getTexture(Bonus::BONUS_POTION_BEE));
    potionFlyIcon = std::make_shared<display::Image>(mainAtlas.getTexture(Bonus::BONUS_POTION_FLY));
    for (const auto& icon : {potionBeeIcon, potionFlyIcon}) {
        icon->setX(offset);
        icon->setY(Config::screenHeight - (icon->height() + offset));
        icon->setVisible(false);
        addChild(icon);
    }
    auto countLabel = [] {
        auto label = std::make_shared<display::TextField>(20, 22, "", Config::FONTNAME, 22, WHITE);
        label->setHAlign(display::HAlign::Left);
        label->setVAlign(display::VAlign::Top);
        label->setVisible(false);
        return label;
    };
    potionBeeLabel = countLabel();
    potionFlyLabel = countLabel();
    addChild(potionBeeLabel);
    addChild(potionFlyLabel);
}

void InGameControlBase::show() {
    setVisible(true);
    // A listener already held is kept, so calling show() twice does not make one tap ask for two
    // pauses.
    if (!pauseListener_) {
        pauseListener_ = pauseButton->addEventListener("triggered", [this](display::Event&) { requestPause(); });
    }
    // Without a Main instance host_ stays null, and the next show() tries again.
    if (!host_) {
        if (Main* main = Main::instance()) host_ = &main->platform().host;
        if (host_) keyListener_ = host_->addKeyDownListener([this](host::KeyboardEvent& event) { onKeyDown(event); });
    }
}

void InGameControlBase::hide() {
    setVisible(false);
    stopListening();
}

// Can be called repeatedly: the ids and the host pointer are cleared, so a second call removes
// nothing and a later show() attaches afresh.
void InGameControlBase::stopListening() {
    if (pauseListener_) pauseButton->removeEventListener("triggered", pauseListener_);
    pauseListener_ = 0;
    if (host_ && keyListener_) host_->removeKeyDownListener(keyListener_);
    host_ = nullptr;
    keyListener_ = 0;
}

void InGameControlBase::onKeyDown(host::KeyboardEvent& event) {
    if (event.keyCode() != host::backKeyCode) return;
    // The host would otherwise leave the game.
    event.preventDefault();
    // Key listeners that the host would call after this one do not get the key either.
    event.stopImmediatePropagation();
    requestPause();
}

// Writes straight to the label, so the concrete HUD must have built it before a value is set.
void InGameControlBase::highScore(int value) {
    highScore_ = value;
    labelHighScore->setText(std::to_string(value));
}

void InGameControlBase::score(int value) {
    score_ = value;
    labelScore->setText(std::to_string(value));
}

std::optional<InGameControlBase::PotionSlot> InGameControlBase::slotOf(const std::string& potion) {
    if (potion == Bonus::BONUS_POTION_BEE) {
        return PotionSlot{&numPotionBee, potionBeeIcon.get(), potionBeeLabel.get(), potionFlyIcon.get()};
    }
    if (potion == Bonus::BONUS_POTION_FLY) {
        return PotionSlot{&numPotionFly, potionFlyIcon.get(), potionFlyLabel.get(), potionBeeIcon.get()};
    }
    return std::nullopt;
}

bool InGameControlBase::showPotionGained(const std::string& potion) {
    std::optional<PotionSlot> slot = slotOf(potion);
    if (!slot) return false;
    int& count = *slot->count;
    count = std::min(count + 1, kMaxPotions);
    if (count == 1) {
        slot->icon->setVisible(true);
        // The other icon counts only if it is visible and stands at the margin. With the bee at 25
        // and 40 wide, the fly goes to 25 + 40 + 5 = 70; if the bee runs out and comes back, the
        // fly at 70 is not at the margin, so the bee takes 25 again.
        const bool otherAtMargin = slot->other->visible() && slot->other->x() == offset;
        slot->icon->setX(otherAtMargin ? slot->other->x() + slot->other->width() + 5 : offset);
    } else {
        // Reached from the second potion on: a single one shows its icon without a number. The
        // label is placed anew each time because the icon may have moved since.
        slot->label->setX(slot->icon->x() - 4);
        slot->label->setY(slot->icon->y());
        slot->label->setText(std::to_string(count));
        slot->label->setVisible(true);
    }
    return true;
}

bool InGameControlBase::showPotionSpent(const std::string& potion) {
    std::optional<PotionSlot> slot = slotOf(potion);
    if (!slot) return false;
    int& count = *slot->count;
    count -= 1;
    // Spending from 0 gives -1, which is put back to 0 before the refusal is reported.
    if (count < 0) {
        count = 0;
        return false;
    }
    if (count == 0) {
        slot->icon->setVisible(false);
        slot->label->setVisible(false);
    } else if (count == 1) {
        // Going from 2 to 1 hides only the number; the icon stays until the count reaches 0.
        slot->label->setVisible(false);
    } else {
        slot->label->setText(std::to_string(count));
        slot->label->setVisible(true);
    }
    return true;
}

// Both listeners go first: the host and the button must not call into a disposed HUD.
void InGameControlBase::dispose() {
    stopListening();
    removeChildren(true);
    display::Sprite::dispose();
}
