#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/library/bothmodes/SplitPiece.hpp"
#include "platform/display/TextureAtlas.hpp"

class ArcadeGameScreenGameLayer;

// A piece of the arcade's split fly (the piece both modes share): worth 35, quicker than
// the story's, it keeps 50 units clear of the bottom of the visible area.
class Afly04_part : public SplitPiece<ArcadeHuntChar, ArcadeGameScreenGameLayer> {
public:
    static const Traits& traits();

    Afly04_part(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas);

    std::string_view className() const override { return "Afly04_part"; }
};
