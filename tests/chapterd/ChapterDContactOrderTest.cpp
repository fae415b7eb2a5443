// D4 tests the prey before the bees in a pass; D5, like every other part of the chapter,
// the bees first. In a pass where the tongue's tip meets a prey and a flying bee at once
// (the frog not stunned, the shot not protected), the two orders part ways: a bee potion
// caught is spent on that very bee, a power-up caught is lost to the sting that follows,
// the super tongue catches before the sting switches it off, and the stinging bee still
// counts for the catch's risk points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/bonus/Bonus.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "tests/chapterd/ChapterDRig.hpp"
#include "tests/support/ChapterPlay.hpp"

namespace {

constexpr int D4 = 3;
constexpr int D5 = 4;

// Moved so that the centre of its box lies on the tongue's tip.
void onTheTip(CGameScreenLevelLayer& part, display::DisplayObject& character) {
    const auto box = character.getBounds(&part);
    character.setX(character.x() + part.dummyHit->x() - (box.x + box.width / 2));
    character.setY(character.y() + part.dummyHit->y() - (box.y + box.height / 2));
}

std::shared_ptr<HuntChar> firstOf(const CGameScreenLevelLayer& part, std::string_view cls) {
    for (const auto& prey : part.hunts)
        if (prey->className() == cls) return prey;
    return nullptr;
}

struct Pass {
    int potionsAfter = 0;
    bool stunned = false;
    bool protectedShot = false;
    bool superSpeed = false;
    bool superTangue = false;
    bool goingOn = false;  // the tongue still on its way out
    std::string preyMode;
    int scored = 0;
    int preyMark = 0;
};

struct Setup {
    std::string prey;   // "GoldFly" or "Avf04"
    std::string bonus;  // the gold fly's, "" for none
    int potionsBefore = 0;
    bool superTangue = false;
    bool boxAtTheTip = true;
};

// One pass of part D(index + 1) with the prey and the first bee on the tip.
Pass onePass(int index, const Setup& s) {
    playtest::PlayRig rig;
    chaptertest::openD(rig, index);
    CGameScreenLevelLayer& part = *rig.part;
    auto& control = *rig.screen->interfaceLayer->playControl;
    while (control.numPotionBee > 0) control.removePotion(Bonus::BONUS_POTION_BEE);
    for (int i = 0; i < s.potionsBefore; ++i) control.addPotion(Bonus::BONUS_POTION_BEE, false);
    rig.score(0);
    chapterplay::holdTipAtTheHead(part);
    if (!s.boxAtTheTip) part.targetArea = {50, 50, 100, 100};
    if (s.superTangue) part.enableSuperTangue();

    const auto prey = firstOf(part, s.prey);
    EXPECT_TRUE(prey) << s.prey;
    if (!prey) return {};
    prey->born();
    onTheTip(part, *prey);
    if (!s.bonus.empty()) {
        prey->bonusName = s.bonus;
        part.onBonus = true;
    }
    const auto& bee = part.hunters.at(0);
    bee->born();
    onTheTip(part, *bee);
    EXPECT_EQ(bee->liveMode, LiveModes::FLYING);

    Pass pass;
    pass.preyMark = prey->mark();
    rig.passes(1);
    pass.potionsAfter = control.numPotionBee;
    pass.stunned = part.frog->damaged;
    pass.protectedShot = part.beeProtected;
    pass.superSpeed = part.superSpeedEnabled;
    pass.superTangue = part.superTangueEnabled;
    pass.goingOn = part.shoted && !part.toHome;
    pass.preyMode = prey->liveMode;
    pass.scored = rig.score();
    return pass;
}

// A bee potion caught from the gold fly: in D4 it is in the HUD when the bee is tested and
// is spent on it at once (none kept from none, the frog not stung; eight from nine, the
// catch adding none past nine); in D5 the bee has been met first, stinging with none in
// stock (the potion caught then stays: one) or taking one of nine (the catch brings the
// count back to nine).
TEST(ChapterDContactOrder, ABeePotionCaughtInD4IsSpentOnTheBeeOfTheSamePass) {
    struct Case {
        int index, before, after;
        bool stunned;
    };
    for (const Case& c : {Case{D4, 0, 0, false}, Case{D4, 9, 8, false}, Case{D5, 0, 1, true}, Case{D5, 9, 9, false}}) {
        SCOPED_TRACE("part D" + std::to_string(c.index + 1) + " with " + std::to_string(c.before) + " potions");
        const Pass pass = onePass(c.index, {.prey = "GoldFly", .bonus = Bonus::BONUS_POTION_BEE, .potionsBefore = c.before});
        EXPECT_EQ(pass.preyMode, LiveModes::SLEEPING) << "the gold fly is caught";
        EXPECT_EQ(pass.potionsAfter, c.after);
        EXPECT_EQ(pass.stunned, c.stunned);
        EXPECT_EQ(pass.protectedShot, !c.stunned);
    }
}

// A power-up caught from the gold fly: in D4 the sting that follows takes it away again;
// in D5 the sting came first and the fast tongue stays.
TEST(ChapterDContactOrder, APowerUpCaughtInD4IsLostToTheStingOfTheSamePass) {
    for (const int index : {D4, D5}) {
        SCOPED_TRACE("part D" + std::to_string(index + 1));
        const Pass pass = onePass(index, {.prey = "GoldFly", .bonus = Bonus::BONUS_SUPERSPEED});
        EXPECT_EQ(pass.preyMode, LiveModes::SLEEPING);
        EXPECT_TRUE(pass.stunned);
        EXPECT_EQ(pass.superSpeed, index == D5);
    }
}

// The super tongue on, the blinking fly met outside the catch box: D4 catches it before
// the sting switches the super tongue off, and the tongue goes on out; in D5 the sting has
// switched it off first, so the fly is only scared.
TEST(ChapterDContactOrder, TheSuperTongueCatchesInD4BeforeTheStingSwitchesItOff) {
    for (const int index : {D4, D5}) {
        SCOPED_TRACE("part D" + std::to_string(index + 1));
        const Pass pass = onePass(index, {.prey = "Avf04", .bonus = "", .superTangue = true, .boxAtTheTip = false});
        EXPECT_TRUE(pass.stunned);
        EXPECT_FALSE(pass.superTangue);
        if (index == D4) {
            EXPECT_EQ(pass.preyMode, LiveModes::SLEEPING) << "caught";
            EXPECT_EQ(pass.scored, pass.preyMark);
            EXPECT_TRUE(pass.goingOn) << "a super-tongue catch does not turn the tongue home";
        } else {
            EXPECT_EQ(pass.preyMode, LiveModes::ESCAPING) << "scared";
            EXPECT_EQ(pass.scored, 0);
        }
    }
}

// The blinking fly caught in the catch box: in D4 the bee that is about to sting is still
// flying when the catch asks for the risk, so the catch earns 20 more; in D5 that bee has
// already stung and counts no more.
TEST(ChapterDContactOrder, TheBeeThatStingsInD4StillCountsForTheRisk) {
    for (const int index : {D4, D5}) {
        SCOPED_TRACE("part D" + std::to_string(index + 1));
        const Pass pass = onePass(index, {.prey = "Avf04", .bonus = ""});
        EXPECT_EQ(pass.preyMode, LiveModes::SLEEPING) << "caught";
        EXPECT_TRUE(pass.stunned);
        EXPECT_EQ(pass.scored, pass.preyMark + (index == D4 ? 20 : 0));
    }
}

}  // namespace
