#pragma once
#include "game/core/play/CharacterFactory.hpp"

class ArcadeGameScreenGameLayer;
class ArcadeHuntChar;
class ArcadeHunterChar;

// The arcade characters a stage asks for, by the schedule's prey kinds (Afly01, AGoldFly,
// Afly02, Afly03, Afly04) and the bee.
struct ArcadeCharacterFactory : CharacterTable<ArcadeGameScreenGameLayer, ArcadeHuntChar, ArcadeHunterChar> {
    // The arcade's own kinds.
    static const ArcadeCharacterFactory& standard();
};
