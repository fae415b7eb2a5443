#pragma once

// One kind's entry in a stage: how many characters of the kind the stage creates and the
// range of their waits before each appearance, in frames.
struct StoryStageParams {
    int maxGap = 100;
    int minGab = 10;
    int count = 0;

    StoryStageParams() = default;
    StoryStageParams(int count_, int minGab_ = 10, int maxGap_ = 100) : maxGap(maxGap_), minGab(minGab_), count(count_) {}
    bool operator==(const StoryStageParams&) const = default;
};
