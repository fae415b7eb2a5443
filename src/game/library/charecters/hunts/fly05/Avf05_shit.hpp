#pragma once
#include <memory>

#include "game/library/charecters/CharacterBase.hpp"
#include "game/library/charecters/motion/Falling.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

class CGameScreenLevelLayer;

// A dropping of the dropping fly: no prey, it cannot be caught. It sinks, curving, to the
// height of the frog's middle, below where it just was; there it costs the player 10
// points, shows the minus mark where it landed and leaves play. A dropping that stops
// closing in lands where it is.
class Avf05_shit : public CharacterBase {
public:
    Avf05_shit(std::shared_ptr<display::Texture> texture, CGameScreenLevelLayer& gameLayer);

    std::string_view className() const override { return "Avf05_shit"; }

    void update() override;
    // It moves only in its update, which stops with the loop.
    void pause() override {}
    void resume() override {}

    // Placed x first, then y, so its fall aims below the point.
    void place(double x, double y) { fall.place(*this, x, y); }

    static constexpr int kCost = 10;

    Falling fall;
    bool isDead = false;  // landed and paid for

private:
    void land();

    CGameScreenLevelLayer* gameLayer_;
    std::shared_ptr<display::Image> picture_;
};
