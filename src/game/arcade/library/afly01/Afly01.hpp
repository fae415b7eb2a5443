#pragma once
#include <memory>

#include "game/arcade/library/ArcadeCrossingFly.hpp"

// The arcade's basic fly: it crosses the scene and is worth 25 caught in flight; a touch
// that misses it makes it flee and costs a life. Crossings high on the scene are now and
// then flown by a smaller fly.
class Afly01 : public ArcadeCrossingFly {
public:
    static const Traits& traits();

    Afly01(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Afly01"; }

    std::shared_ptr<display::Texture> getCapturedTexture() override;

protected:
    void bornScale() override;
};
