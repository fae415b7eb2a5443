#pragma once
#include <memory>

#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/Falling.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

class CGameScreenLevelLayer;

// A fruit let fall by the fruit-carrying fly: a prey of its own in the layer's prey
// list, always catchable, worth the value the fly gave it. It falls, curving, to 50 units
// below the frog's head, below where it just was, and vanishes there without a cost; a
// fall that stops closing in ends where it is.
class Avf06Shit : public HuntChar {
public:
    Avf06Shit(std::shared_ptr<display::Texture> texture, CGameScreenLevelLayer& game);

    std::string_view className() const override { return "Avf06Shit"; }

    void update() override;
    // Caught or fallen: out of the per-frame list and the prey list, then disposed.
    void dead() override;
    bool canCatchMe() override { return true; }
    // A view of its own over the fruit's picture, so whoever releases the caught picture
    // leaves the fruit's texture alone.
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void pause() override {}
    void resume() override {}
    void dispose() override;

    // Placed x first, then y, so its fall aims below the point.
    void place(double x, double y) { fall.place(*this, x, y); }

    std::shared_ptr<display::Texture> texture;
    Falling fall;
    bool isDead = false;

private:
    CGameScreenLevelLayer* game_;
};
