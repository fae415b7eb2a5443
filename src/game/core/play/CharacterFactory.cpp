/*
 * Fills the story's table of builders and hands it out as one shared, constant object. Each
 * builder is a lambda without captures that makes a new character from the layer, atlas and wait
 * range given to it, so the table holds no state of a part and can serve one part after another.
 * The concrete classes are named only here; callers get them as pointers to the base types.
 */
#include "game/core/play/CharacterFactory.hpp"

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/avf01/Avf01.hpp"
#include "game/library/charecters/avf02/Avf02.hpp"
#include "game/library/charecters/avf03/Avf03.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "game/library/charecters/hunts/av06/Avf06.hpp"
#include "game/library/charecters/hunts/fly05/Avf05.hpp"
#include "game/library/charecters/hunts/flyd/Avf04.hpp"
#include "game/library/charecters/hunts/dragonfly/DragonFly.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"

namespace {

// Rows are set by key, so a second row for the same kind would replace the first without notice. A
// new kind needs its class header included above, since make_shared and the conversion to the base
// pointer both need the complete type.
CharacterFactory makeStoryTable() {
    CharacterFactory table;
    // One row per character class, added as each class is built.
    table.prey[PreyKind::Avf01] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                     RandomIntGap) { return std::make_shared<Avf01>(part, atlas); };
    // Avf02 and Avf02B take the wait range but not the atlas, so the atlas parameter is unnamed in
    // both rows.
    table.prey[PreyKind::Avf02] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>&,
                                     RandomIntGap gap) { return std::make_shared<Avf02>(part, gap); };
    table.prey[PreyKind::Avf02B] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>&,
                                      RandomIntGap gap) { return std::make_shared<Avf02B>(part, gap); };
    table.prey[PreyKind::Avf03] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                     RandomIntGap gap) { return std::make_shared<Avf03>(part, atlas, gap); };
    table.prey[PreyKind::DragonFly] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                         RandomIntGap gap) { return std::make_shared<DragonFly>(part, atlas, gap); };
    table.prey[PreyKind::GoldFly] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                       RandomIntGap gap) { return std::make_shared<GoldFly>(part, atlas, gap); };
    table.prey[PreyKind::Avf04] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                     RandomIntGap gap) { return std::make_shared<Avf04>(part, atlas, gap); };
    table.prey[PreyKind::Avf05] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                     RandomIntGap gap) { return std::make_shared<Avf05>(part, atlas, gap); };
    table.prey[PreyKind::Avf06] = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas,
                                     RandomIntGap gap) { return std::make_shared<Avf06>(part, atlas, gap); };
    // The bee has a single builder outside the map, so it is not looked up by a prey kind.
    table.bee = [](CGameScreenLevelLayer& part, const std::shared_ptr<display::TextureAtlas>& atlas, RandomIntGap gap) {
        return std::make_shared<Hunter01>(part, atlas, gap);
    };
    return table;
}

}  // namespace

const CharacterFactory& CharacterFactory::story() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Being const, the table must be searched with find() or at(), as the map's operator[] would
    // insert a missing kind.
    static const CharacterFactory table = makeStoryTable();
    return table;
}
