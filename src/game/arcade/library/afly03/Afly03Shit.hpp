#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/library/charecters/motion/Falling.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

// A fruit dropped by a scared fruit fly. It falls to 20 units below the frog's head and
// can be caught on the way for its worth. Landing inside the visible area costs a life.
// A touch that misses it and a stage's end change nothing: it leaves when it lands or is
// caught. A fall that stops closing in on its point lands where it is.
class Afly03Shit : public ArcadeHuntChar {
public:
    Afly03Shit(std::shared_ptr<display::Texture> texture, ArcadeGameScreenGameLayer& game);

    std::string_view className() const override { return "Afly03Shit"; }

    // Placed where it is dropped (x first: the fall's point trails the fruit's x).
    void place(double x, double y);

    void update() override;
    // Caught: off the scene, no life lost.
    void dead() override;
    bool canCatchMe() override { return true; }
    std::shared_ptr<display::Texture> getCapturedTexture() override { return texture; }
    void goAndRemove() override {}
    void pause() override {}
    void resume() override {}
    void dispose() override;

    std::shared_ptr<display::Texture> texture;
    Falling fall;
    bool isDead = false;

private:
    // Landed: a life when it lies inside the visible area, then off the scene.
    void deadSelf();

    std::shared_ptr<display::Image> image_;
};
