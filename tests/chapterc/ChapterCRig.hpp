#pragma once
// A chapter C part on the play rig, its chapter's pictures loaded as the state engine loads
// them before it builds a part.
#include <gtest/gtest.h>

#include <memory>

#include "game/levels/levelc/LevelCAssetsGroup.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/play/PlayRig.hpp"

namespace chaptertest {

inline void loadChapterC(playtest::PlayRig& rig) {
    bool loaded = false;
    rig.rig.assets().loadGroup(std::make_shared<LevelCAssetsGroup>(), [&](const auto&) { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) rig.rig.frame();
    ASSERT_TRUE(loaded) << "chapter C's pictures";
}

}  // namespace chaptertest
