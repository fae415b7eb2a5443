#pragma once

// Random draws of the game. Bounds and the cut toward zero decide which values
// characters, spawn places and timers can take.
class Math2 {
public:
    // min + r * (max - min): max itself is never returned (for min < max).
    static double randomNumberRange(double min, double max);
    // min + r * (max + 1 - min), cut toward zero: ranges below zero come out shifted by one.
    static int randomIntRange(double min, double max);
    // Draws until the value differs from exculude; a range that holds no other value
    // returns its draw, so the caller never waits for ever.
    static int exculudeRandomInt(int min, int max, int exculude);
    static bool getRandomBoolean();
};
