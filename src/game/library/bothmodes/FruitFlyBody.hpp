#pragma once
#include <memory>

#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

// The body of a fruit-carrying fly, the story's and the arcade's alike. From the bottom
// up: the back legs at (-19, 4), then the holder of the carried fruit at (-24, 14); the
// fly's flight clip, added after them, is the top, so the fruit shows between the legs
// and the body.
struct FruitFlyBody {
    // Adds the legs (when there is a picture) and an empty fruit holder to the fly, in
    // that order, and gives the holder.
    static std::shared_ptr<display::Sprite> dress(display::Sprite& fly, std::shared_ptr<display::Texture> backLegs);
    // The holder shows this life's fruit only: the last one goes, the new one (when there
    // is a picture) comes.
    static void carry(display::Sprite& fruitHolder, std::shared_ptr<display::Texture> fruit);
};
