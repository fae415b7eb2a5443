#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/core/display/screenlayer/UpdateList.hpp"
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
class PlayMenuArcadeGame;

// The arcade HUD, laid out in screen pixels: the best and the running score (top left), the
// lives left (top right, red for a moment after a loss), the potions collected in this game
// (bottom left) and the pause button (bottom right). While shown, its pause button and the
// BACK key pause the game. The potions are this game's own: the account's stock, which the
// story plays with, is never read nor written here.
class ArcadeInGameControlVC : public display::Sprite {
public:
    ArcadeInGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayMenuArcadeGame* playMenu);
    ~ArcadeInGameControlVC() override;

    std::string_view className() const override { return "ArcadeInGameControlVC"; }

    void show();
    void hide();

    int score() const { return score_; }
    void score(int value);
    int highScore() const { return highScore_; }
    void highScore(int value);
    int lifeCount() const { return _lifeCount; }
    void lifeCount(int value);
    // The red of the life counter fading back to white; runs in the play layer's loop.
    void update();

    // One more potion of that kind ("potionbee", "potionfly"), at most 9. `saveAccount`
    // is kept for the callers' sake: the arcade's potions never reach the account.
    void addPotion(const std::string& potion, bool saveAccount = true);
    // Spends one: true when there was one to spend.
    bool removePotion(const std::string& potion);

    void dispose() override;

    static constexpr int kMaxPotions = 9;
    // Runs of the red step before the counter turns white again (on the run after).
    static constexpr int kRedRuns = 20;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t RED = 0xFF0000;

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
    PlayMenuArcadeGame* playMenu;
    std::shared_ptr<display::Sprite> lifeCounter;  // the count and the life icon
    std::shared_ptr<display::TextField> lifeCountText;
    std::shared_ptr<display::Image> lifeIcon;
    bool inRed = false;
    int t = 0;

private:
    struct PotionSlot {
        int* count;
        display::Image* icon;
        display::TextField* label;
        display::Image* other;
    };
    std::optional<PotionSlot> slotOf(const std::string& potion);
    void onKeyDown(host::KeyboardEvent& event);
    void stopListening();

    int _lifeCount = 0;
    int score_ = 0;
    int highScore_ = 0;
    UpdateHandle redStep_{};
    host::Host* host_ = nullptr;
    int keyListener_ = 0;
    display::ListenerId pauseListener_ = 0;
};
