#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/bothmodes/GoldCarrier.hpp"
#include "platform/display/TextureAtlas.hpp"

class ArcadeGameScreenGameLayer;

// The arcade's bonus carrier (the gold fly both modes share): the whole fly turns toward
// its way, and the escape that a missing touch starts costs a life.
class AGoldFly : public GoldCarrier<ArcadeHuntChar, ArcadeGameScreenGameLayer> {
public:
    static const Traits& traits();

    AGoldFly(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "AGoldFly"; }

protected:
    void firstScared() override;
};
