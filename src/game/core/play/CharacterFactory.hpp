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

// From kinds to character objects, for one mode: a table from prey kind to builder, and
// the bee's builder. A builder gets the layer, the fly atlas and the row's wait range.
// The characters register nothing themselves; a kind a table lacks is reported and left
// out of the scene.
template <class Layer, class Prey, class Bee>
struct CharacterTable {
    using PreyBuilder =
        std::function<std::shared_ptr<Prey>(Layer&, const std::shared_ptr<display::TextureAtlas>& flyAtlas, RandomIntGap)>;
    using BeeBuilder =
        std::function<std::shared_ptr<Bee>(Layer&, const std::shared_ptr<display::TextureAtlas>& flyAtlas, RandomIntGap)>;

    std::map<PreyKind, PreyBuilder> prey;
    BeeBuilder bee;
};

// The story's table: every story kind built so far, the gold fly included.
struct CharacterFactory : CharacterTable<CGameScreenLevelLayer, HuntChar, HunterCharecter> {
    // The table every story part is built from.
    static const CharacterFactory& story();
};
