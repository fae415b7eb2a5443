#pragma once
// A chapter D part on the play rig, its chapter's pictures loaded as the state engine loads
// them before it builds a part, made from the chapter table as the state engine makes it.
#include <gtest/gtest.h>

#include <memory>

#include "application/GameChapters.hpp"
#include "game/levels/leveld/LevelDAssetsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tests/play/PlayRig.hpp"

namespace chaptertest {

// Part D(index + 1) from the chapter table, with its play screen, on the stage.
inline void openD(playtest::PlayRig& rig, int index) {
    GameChapters::registerAll();
    rig.loadGroup(std::make_shared<LevelDAssetsGroup>());
    const auto factory = GameGenerators::getLevelPartDefination(3, index);
    ASSERT_TRUE(factory) << "no class for part D" << index + 1;
    rig.openPart(factory());
}

}  // namespace chaptertest
