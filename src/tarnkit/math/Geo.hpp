#pragma once
#include "tarnkit/math/Rectangle.hpp"

class Geo {
public:
    // Shrinks both sides by percent about the centre; the source is left as it was.
    static Rectangle contractRectangle(const Rectangle& srcRect, int percent);
};
