#pragma once
// A chapter E part from the chapter table on the play rig, the chapter's pictures loaded
// (and its sounds registered) as the state engine does before it builds a part.
#include <memory>

#include "application/GameChapters.hpp"
#include "game/levels/levele/LevelEAssetsGroup.hpp"
#include "game/levels/levele/LevelESoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tests/play/PlayRig.hpp"

namespace chaptertest {

inline void openChapterEPart(playtest::PlayRig& rig, int partNumber) {
    GameChapters::registerAll();
    rig.loadGroup(std::make_shared<LevelEAssetsGroup>());
    LevelESoundsGroup().registerWith(rig.rig.sounds());
    rig.openPart(GameGenerators::getLevelPartDefination(4, partNumber)());
}

}  // namespace chaptertest
