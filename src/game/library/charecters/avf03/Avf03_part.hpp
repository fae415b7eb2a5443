#pragma once
#include <memory>

#include "game/library/bothmodes/SplitPiece.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// A piece of the story's split fly (the piece both modes share): worth 40, it keeps 100
// units clear of the bottom of the visible scene.
class Avf03_part : public SplitPiece<HuntChar, CGameScreenLevelLayer> {
public:
    static const Traits& traits();

    Avf03_part(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas);

    std::string_view className() const override { return "Avf03_part"; }
};
