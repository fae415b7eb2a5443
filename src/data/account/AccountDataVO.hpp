#pragma once

// The account values in memory; the defaults are those of a first run.
struct AccountDataVO {
    // The most potions of a kind the game holds (the HUD shows no more).
    static constexpr int MOST_POTIONS = 9;

    int beePotionAmount = 0;
    int flyPotionAmount = 0;
    bool storyFinished = false;
    int arcadeScore = 0;
    int firstTuto = 1;
    int firstArcadeTuto = 1;
};
