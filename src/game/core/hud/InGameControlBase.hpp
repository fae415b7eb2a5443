#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/account/AccountDataVO.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace host {
class Host;
class KeyboardEvent;
}

// What the story's and the arcade's HUD share, laid out in screen pixels: the pause button
// (bottom right), the best and the running score labels, and the bee and fly potions
// (bottom left). While shown, the pause button and the BACK key ask for a pause; the BACK
// key is consumed, so the host does not leave the game. Each HUD builds its own score
// labels and says what a pause is and what its potions mean to the account.
class InGameControlBase : public display::Sprite {
public:
    ~InGameControlBase() override;

    void show();
    void hide();

    int highScore() const { return highScore_; }
    void highScore(int value);
    int score() const { return score_; }
    void score(int value);

    void dispose() override;

    static constexpr int kMaxPotions = AccountDataVO::MOST_POTIONS;

    std::shared_ptr<display::Button> pauseButton;
    std::shared_ptr<display::TextField> labelScore;
    std::shared_ptr<display::TextField> labelHighScore;
    int numPotionBee = 0;
    int numPotionFly = 0;
    std::shared_ptr<display::Image> potionBeeIcon;
    std::shared_ptr<display::Image> potionFlyIcon;
    std::shared_ptr<display::TextField> potionBeeLabel;
    std::shared_ptr<display::TextField> potionFlyLabel;
    int offset = 25;
    std::shared_ptr<display::Image> gameInfoPanelBack;

protected:
    // Adds the pause button, the HUD's first child.
    explicit InGameControlBase(const display::TextureAtlas& mainAtlas);

    // The pause button or the BACK key, while the HUD is shown.
    virtual void requestPause() = 0;

    // Adds the potion icons and their count labels, all hidden.
    void addPotions(const display::TextureAtlas& mainAtlas);
    // One more potion of that id ("potionbee", "potionfly"), at most kMaxPotions, shown.
    // The first kind shown takes the left margin; the second sits 5 pixels to its right;
    // an icon hidden again leaves the other where it stands. False for any other id.
    bool showPotionGained(const std::string& potion);
    // One potion of that id spent: true when there was one (the count stays at 0
    // otherwise, and any other id is false).
    bool showPotionSpent(const std::string& potion);

private:
    // One potion kind as the HUD shows it: its count, icon and label, and the other kind's
    // icon it sits beside.
    struct PotionSlot {
        int* count;
        display::Image* icon;
        display::TextField* label;
        display::Image* other;
    };
    std::optional<PotionSlot> slotOf(const std::string& potion);
    void onKeyDown(host::KeyboardEvent& event);
    void stopListening();

    int highScore_ = 0;
    int score_ = 0;
    host::Host* host_ = nullptr;
    int keyListener_ = 0;
    display::ListenerId pauseListener_ = 0;
};
