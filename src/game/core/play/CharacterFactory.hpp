#pragma once
#include <functional>
#include <map>
#include <memory>

#include "game/core/play/PartRoster.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;
class HuntChar;
class HunterCharecter;

// From a roster's rows to character objects: a table from kind to builder. The
// characters register nothing themselves; the story table lists every kind built so
// far, and a kind it lacks is reported and left out of the part.
struct CharacterFactory {
    // The part, the fly atlas and the row's birth gap.
    using PreyBuilder = std::function<std::shared_ptr<HuntChar>(
        CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& flyAtlas, RandomIntGap gap)>;
    using BeeBuilder = std::function<std::shared_ptr<HunterCharecter>(
        CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& flyAtlas, RandomIntGap gap)>;

    std::map<PreyKind, PreyBuilder> prey;  // the gold fly included
    BeeBuilder bee;

    // The table every story part is built from.
    static const CharacterFactory& story();
};
