#pragma once
#include <memory>
#include <string>

#include "game/core/hud/InGameControlBase.hpp"

class AccountProxy;

// The story HUD, laid out in screen pixels: the pause button (bottom right), the countdown
// (top right), the best score, running score and goal (top left) and the potions the
// player holds (bottom left). While shown, its pause button and the BACK key send "pause".
// Its potions are the account's: it starts with the player's stock and writes it back.
class InGameControlVC : public InGameControlBase {
public:
    // `mainAtlas`: the interface atlas, loaded for the whole run.
    explicit InGameControlVC(std::shared_ptr<display::TextureAtlas> mainAtlas);

    std::string_view className() const override { return "InGameControlVC"; }

    int hightScore() const { return highScore(); }
    int goal() const { return goal_; }
    void goal(int value);
    void time(int seconds);

    // Adds one potion of that id ("potionbee", "potionfly"; at most 9 are counted) and,
    // with saveAccount, writes both counts into the account record.
    void addPotion(const std::string& potion, bool saveAccount = true);
    // Spends one: true when there was one to spend. The account record takes the count
    // left (0 when there was none).
    bool removePotion(const std::string& potion);

    std::shared_ptr<display::TextField> labelGoal;
    std::shared_ptr<display::TextField> labelCountDown;
    std::shared_ptr<AccountProxy> accountProxy;
    std::shared_ptr<display::Image> counterIcon;

private:
    // The pause button makes no tap sound of its own: the pause silences everything.
    void requestPause() override;

    int goal_ = 0;
    bool red_ = false;
};
