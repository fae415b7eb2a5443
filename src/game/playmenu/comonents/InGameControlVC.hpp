#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace host {
class Host;
class KeyboardEvent;
}
class AccountProxy;

// The story HUD, laid out in screen pixels: the pause button (bottom right), the countdown
// (top right), the best score, running score and goal (top left) and the potions the
// player holds (bottom left). While shown, its pause button and the BACK key send "pause".
class InGameControlVC : public display::Sprite {
public:
    // `mainAtlas`: the interface atlas, loaded for the whole run.
    explicit InGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas);
    ~InGameControlVC() override;

    std::string_view className() const override { return "InGameControlVC"; }

    void show();
    void hide();

    int highScore() const { return highScore_; }
    void highScore(int value);
    int hightScore() const { return highScore_; }
    int score() const { return score_; }
    void score(int value);
    int goal() const { return goal_; }
    void goal(int value);
    void time(int seconds);

    // Adds one potion of that id ("potionbee", "potionfly"; at most 9 are counted) and,
    // with saveAccount, writes both counts into the account record.
    void addPotion(const std::string& potion, bool saveAccount = true);
    // Spends one: true when there was one to spend.
    bool removePotion(const std::string& potion);

    void dispose() override;

    static constexpr int kMaxPotions = 9;

    std::shared_ptr<display::Button> pauseButton;
    std::shared_ptr<display::TextField> labelScore;
    std::shared_ptr<display::TextField> labelHighScore;
    std::shared_ptr<display::TextField> labelGoal;
    std::shared_ptr<display::TextField> labelCountDown;
    std::shared_ptr<AccountProxy> accountProxy;
    int numPotionBee = 0;
    int numPotionFly = 0;
    std::shared_ptr<display::Image> potionBeeIcon;
    std::shared_ptr<display::Image> potionFlyIcon;
    std::shared_ptr<display::TextField> potionBeeLabel;
    std::shared_ptr<display::TextField> potionFlyLabel;
    int offset = 25;
    std::shared_ptr<display::Image> counterIcon;
    std::shared_ptr<display::Image> gameInfoPanelBack;

private:
    // One potion kind as the HUD shows it: its count, icon and label, the other kind's
    // icon it sits beside, and the account amount it is written to.
    struct PotionSlot {
        int* count;
        display::Image* icon;
        display::TextField* label;
        display::Image* other;
        int* amount;
    };
    std::optional<PotionSlot> slotOf(const std::string& potion);
    void writeLabel(display::TextField& label, int value);
    void onPauseTriggered();
    void onKeyDown(host::KeyboardEvent& event);
    void stopListening();

    int highScore_ = 0;
    int score_ = 0;
    int goal_ = 0;
    bool red_ = false;
    host::Host* host_ = nullptr;
    int keyListener_ = 0;
    display::ListenerId pauseListener_ = 0;
};
