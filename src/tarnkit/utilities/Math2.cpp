#include "tarnkit/utilities/Math2.hpp"

#include <cmath>

#include "tarnkit/utilities/RandomGenerator.hpp"

namespace {
int intFromDraw(double r, double min, double max) {
    return static_cast<int>(std::trunc(min + r * (max + 1 - min)));
}
}  // namespace

double Math2::randomNumberRange(double min, double max) {
    return min + RandomGenerator::next() * (max - min);
}

int Math2::randomIntRange(double min, double max) {
    return intFromDraw(RandomGenerator::next(), min, max);
}

int Math2::exculudeRandomInt(int min, int max, int exculude) {
    // The draw is monotone in r, so the values it gives with any real chance run from its
    // value just above r = 0 to its value just below r = 1. The value at r = 0 itself is
    // left out: a range below zero gives it only for r exactly 0 (-1..0 is 0 but for that
    // one draw), and waiting for it would hang the caller.
    const int atBottom = intFromDraw(1e-9, min, max);
    const int atTop = intFromDraw(1.0 - 1e-9, min, max);
    int value = randomIntRange(min, max);
    if (atBottom == atTop) return value;
    while (value == exculude) value = randomIntRange(min, max);
    return value;
}

bool Math2::getRandomBoolean() { return randomIntRange(0, 1) == 1; }
