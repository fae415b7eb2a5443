#pragma once

// A range of frame counts for waits (respawn gaps).
struct RandomIntGap {
    int min = 0;
    int max = 0;

    RandomIntGap() = default;
    RandomIntGap(int min_, int max_) : min(min_), max(max_) {}

    // min to max - 1, each as likely; min when both are equal.
    int getRndValue() const;

    friend bool operator==(const RandomIntGap&, const RandomIntGap&) = default;
};
