#pragma once
// A chapter F part from the chapter table on the play rig, as the state engine builds it:
// the chapter's sounds registered and its pictures loaded first.
#include <memory>

#include "application/GameChapters.hpp"
#include "game/levels/levelf/LevelFAssetsGroup.hpp"
#include "game/levels/levelf/LevelFSoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tests/play/PlayRig.hpp"

namespace chaptertest {

inline constexpr int kChapterF = 5;

inline void openChapterFPart(playtest::PlayRig& rig, int partNumber) {
    GameChapters::registerAll();
    LevelFSoundsGroup().registerWith(rig.rig.sounds());
    rig.loadGroup(std::make_shared<LevelFAssetsGroup>());
    rig.openPart(GameGenerators::getLevelPartDefination(kChapterF, partNumber)());
}

}  // namespace chaptertest
