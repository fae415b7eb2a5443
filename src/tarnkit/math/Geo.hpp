#pragma once
#include "platform/display/Rectangle.hpp"

class Geo {
public:
    // Shrinks both sides by percent about the centre; the source is left as it was.
    static display::Rectangle contractRectangle(const display::Rectangle& srcRect, int percent);
};
