#pragma once
#include <memory>
#include <string>

#include "game/core/display/screenlayer/UpdateList.hpp"
#include "game/core/hud/InGameControlBase.hpp"

class PlayMenuArcadeGame;

// The arcade HUD, laid out in screen pixels: the best and the running score (top left), the
// lives left (top right, red for a moment after a loss), the potions collected in this game
// (bottom left) and the pause button (bottom right). While shown, its pause button and the
// BACK key pause the game. The potions are this game's own: the account's stock, which the
// story plays with, is never read nor written here.
class ArcadeInGameControlVC : public InGameControlBase {
public:
    ArcadeInGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayMenuArcadeGame* playMenu);

    std::string_view className() const override { return "ArcadeInGameControlVC"; }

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

    // Runs of the red step before the counter turns white again (on the run after).
    static constexpr int kRedRuns = 20;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t RED = 0xFF0000;

    PlayMenuArcadeGame* playMenu;
    std::shared_ptr<display::Sprite> lifeCounter;  // the count and the life icon
    std::shared_ptr<display::TextField> lifeCountText;
    std::shared_ptr<display::Image> lifeIcon;
    bool inRed = false;
    int t = 0;

private:
    void requestPause() override;

    int _lifeCount = 0;
    UpdateHandle redStep_{};
};
