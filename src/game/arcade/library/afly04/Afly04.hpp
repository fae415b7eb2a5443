#pragma once
#include <memory>

#include "game/arcade/library/ArcadeCrossingFly.hpp"

// The arcade's splitting fly: it crosses the scene like the basic fly, but the tongue
// never takes it whole. Where a catch would be, it splits into three pieces and goes to
// sleep; a touch that misses it makes it flee and costs a life.
class Afly04 : public ArcadeCrossingFly {
public:
    static const Traits& traits();

    Afly04(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Afly04"; }

    std::shared_ptr<display::Texture> getCapturedTexture() override;

    // A flying fly splits: three pieces join the scene and the prey list, the fly dies
    // (sleeps, or leaves when marked). Always false: nothing is caught.
    bool canCatchMe() override;
    void dead() override;
};
