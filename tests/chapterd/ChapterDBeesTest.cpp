// A bee of a chapter D part waits for its first birth at the layer's origin, which a 4:3
// screen of 2048 × 1536 shows: until it is born it is not drawn there, and a tongue sent
// into that corner passes through it; once born, the same bee at the same place stings.
#include <gtest/gtest.h>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "tests/chapterd/ChapterDRig.hpp"
#include "tests/support/ChapterPlay.hpp"

namespace {

TEST(ChapterDBees, ABeeNotYetBornIsUnseenAndTheTonguePassesThroughIt) {
    for (const bool born : {false, true}) {
        SCOPED_TRACE(born ? "born" : "not yet born");
        playtest::PlayRig rig(2048, 1536);
        chaptertest::openD(rig, 0);
        CGameScreenLevelLayer& part = *rig.part;
        ASSERT_TRUE(part.displayArea.x <= 0 && part.displayArea.y < 0) << "the screen shows the layer's origin: " << part.displayArea.x << ", " << part.displayArea.y;
        const auto& bee = part.hunters.at(0);
        ASSERT_EQ(bee->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(bee->visible());
        if (born) {
            bee->born();
            bee->setX(0);
            bee->setY(0);
            EXPECT_TRUE(bee->visible());
        }
        // The tip held on the bee's box, with nothing else there.
        const auto box = bee->getBounds(&part);
        part.dummyHit->setX(box.x + box.width / 2);
        part.dummyHit->setY(box.y + box.height / 2);
        chapterplay::holdTipAtTheHead(part);
        ASSERT_TRUE(part.dummyHit->getBounds(&part).intersects(box));
        rig.passes(1);
        EXPECT_EQ(part.frog->damaged, born);
        EXPECT_EQ(bee->liveMode, born ? LiveModes::ATTACK : LiveModes::SLEEPING);
    }
}

}  // namespace
