#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/core/play/RandomIntGap.hpp"
#include "platform/display/TextureAtlas.hpp"

class ArcadeGameScreenGameLayer;
class ArcadeHuntChar;
class ArcadeHunterChar;

// The arcade characters a stage asks for, by the schedule's kind names ("afly01",
// "aGoldFly", "afly02", "afly03", "afly04"; the bee "arcadeHunter01"). A builder gets the
// layer, the insect atlas and the kind's wait range; a kind not in the table is not built.
struct ArcadeCharacterFactory {
    using PreyBuilder = std::function<std::shared_ptr<ArcadeHuntChar>(
        ArcadeGameScreenGameLayer&, const std::shared_ptr<display::TextureAtlas>& insects, RandomIntGap)>;
    using BeeBuilder = std::function<std::shared_ptr<ArcadeHunterChar>(
        ArcadeGameScreenGameLayer&, const std::shared_ptr<display::TextureAtlas>& insects, RandomIntGap)>;

    std::unordered_map<std::string, PreyBuilder> prey;
    BeeBuilder bee;

    // The arcade's own kinds.
    static const ArcadeCharacterFactory& standard();
};
