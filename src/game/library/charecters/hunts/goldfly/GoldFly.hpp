#pragma once
#include <memory>

#include "game/core/play/RandomIntGap.hpp"
#include "game/library/bothmodes/GoldCarrier.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// The story's bonus carrier (the gold fly both modes share): its clip turns toward its
// way, and a touch that does not catch it costs nothing.
class GoldFly : public GoldCarrier<HuntChar, CGameScreenLevelLayer> {
public:
    static const Traits& traits();

    GoldFly(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "GoldFly"; }

    RandomIntGap birthGab;
};
