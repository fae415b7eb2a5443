#pragma once

// A range of ease durations, in frames, for a character's flights.
struct CharecterSpeed {
    int min = 0;
    int max = 0;

    CharecterSpeed() = default;
    CharecterSpeed(int min_, int max_) : min(min_), max(max_) {}

    // min to max - 1 (a whole number of frames).
    int getASpeed() const;
};
