#pragma once
#include <string>

// The arcade HUD as the play layer sees it: it owns the score and the lives (their
// setters show them and end the game), the potions, and the first-play tutorial.
class IArcadePlayMenu {
public:
    virtual ~IArcadePlayMenu() = default;

    virtual int score() const = 0;
    // Shows the score; past 2147483647 - 20 the game is over.
    virtual void score(int value) = 0;
    virtual int lifeCount() const = 0;
    // Shows the lives; at 0 or below the game is over.
    virtual void lifeCount(int value) = 0;
    // One more potion of that kind ("potionbee", "potionfly").
    virtual void addPotion(const std::string& id) = 0;
    // Spends one potion of that kind; false when there is none.
    virtual bool removePotion(const std::string& id) = 0;
    // Covers the scene with the tutorial; the layer and the sounds are paused until it
    // is touched away.
    virtual void openTutorial() = 0;
};
