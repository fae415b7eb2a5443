#pragma once
#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

class Falling;

namespace display {
class DisplayObject;
}

// What every falling dropping and fruit (the story's and the arcade's) shares besides
// its fall: the picture it shows, and the slow sway of it. Each step the picture turns by
// cos(clock / 400) × 0.01 radians, the clock being the host's milliseconds (the stage's
// animation clock, which runs on during a pause).
struct FallSway {
    static void step(display::DisplayObject& faller);
    // One step of a sway-falling dropping or fruit; true once it has landed.
    static bool fallStep(Falling& fall, display::DisplayObject& faller);
    // The faller's picture, hung by the middle of its top edge from the faller's point,
    // added to it and given back; none without a texture.
    static std::shared_ptr<display::Image> hangPicture(display::Sprite& faller, std::shared_ptr<display::Texture> texture);
};
