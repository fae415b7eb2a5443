#include "game/core/play/CharacterFactory.hpp"

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"

namespace {

CharacterFactory makeStoryTable() {
    CharacterFactory table;
    // One row per character class, added as each class is built.
    return table;
}

}  // namespace

const CharacterFactory& CharacterFactory::story() {
    static const CharacterFactory table = makeStoryTable();
    return table;
}
