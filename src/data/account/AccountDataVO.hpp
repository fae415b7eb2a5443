#pragma once

// The account values in memory; the defaults are those of a first run.
struct AccountDataVO {
    int beePotionAmount = 0;
    int flyPotionAmount = 0;
    bool storyFinished = false;
    int arcadeScore = 0;
    int firstTuto = 1;
    int firstArcadeTuto = 1;
};
