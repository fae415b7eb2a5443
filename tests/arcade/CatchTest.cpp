// Catching, scaring, scoring and lives, against test characters on an otherwise empty scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "game/arcade/level/stage/StageStoryManager.hpp"
#include "game/arcade/library/hunters/hunterA/ArcadeHunter01.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "platform/display/Image.hpp"
#include "tests/arcade/ArcadeRig.hpp"

using arcadetest::ArcadeRig;
using arcadetest::TestPrey;

namespace {
// The tap of these tests, 300 above the head; the tongue passes x 570 on its way.
constexpr double TAP_X = 570, TAP_Y = 225;

struct EmptyScene : ArcadeRig {
    EmptyScene() {
        open(ArcadeCharacterFactory{});
        // A long stage, so that no test's catches end it.
        level->storyMan->getStoryStage(33);
    }
    // Shoots at the tap and runs until the tongue is home; the score the shot made.
    int shot(double x = TAP_X, double y = TAP_Y) {
        const int before = score();
        tapAt(x, y);
        untilHome();
        return score() - before;
    }
    // A prey caught earlier, awake again at the point.
    static void wake(TestPrey& prey, double x, double y) {
        prey.asleep = false;
        prey.liveMode = "flyng";
        centreOn(prey, x, y);
    }
    int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};
}  // namespace

TEST(ArcadeCatch, TheCatchBoxOnTheWayOutCatchesAndTurnsTheTongue) {
    EmptyScene r;
    auto fly = r.addPrey("a");
    EmptyScene::centreOn(*fly, TAP_X, TAP_Y);
    r.tapAt(TAP_X, TAP_Y);
    const int frames = r.passesUntil([&] { return r.count("dead a") == 1; });
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(r.level->toHome) << "the catch turns the tongue home at once";
    EXPECT_EQ(r.score(), 25);
    EXPECT_TRUE(r.level->catchFlyImg->visible());
    EXPECT_EQ(r.level->catchFlyImg->texture(), fly->captured);
    r.untilHome();
    EXPECT_EQ(r.level->frog->liveMode, "feeding");
    EXPECT_EQ(r.count("toEscape a"), 0);
}

TEST(ArcadeCatch, ABrushOutsideTheBoxScaresAndTheTongueGoesOn) {
    EmptyScene r;
    auto fly = r.addPrey("a");
    EmptyScene::centreOn(*fly, TAP_X, 400);  // on the way, far below the catch box
    r.level->nonStopCount = 5;
    r.tapAt(TAP_X, TAP_Y);
    r.passesUntil([&] { return r.level->toHome; });
    EXPECT_GE(r.count("toEscape a"), 1);
    EXPECT_EQ(r.count("canCatchMe a"), 0);
    EXPECT_EQ(r.level->nonStopCount, 0);
    EXPECT_NEAR(r.level->dummyHit->y(), TAP_Y, 1) << "the tongue reached the tap";
    EXPECT_EQ(r.score(), 0);
}

TEST(ArcadeCatch, OnTheWayHomeEveryTouchScares) {
    EmptyScene r;
    auto caughtFly = r.addPrey("a");
    auto other = r.addPrey("b");
    EmptyScene::centreOn(*caughtFly, TAP_X, TAP_Y);
    r.tapAt(TAP_X, TAP_Y);
    r.passesUntil([&] { return r.level->toHome; });
    EmptyScene::centreOn(*other, TAP_X, 450);
    r.untilHome();
    EXPECT_GE(r.count("toEscape b"), 1);
    EXPECT_EQ(r.count("canCatchMe b"), 0);
}

TEST(ArcadeCatch, TwoInTheBoxTheFirstIsCaughtAndTheSecondScaredOrCaughtNext) {
    for (bool superTongue : {false, true}) {
        EmptyScene r;
        auto first = r.addPrey("a");
        auto second = r.addPrey("b");
        EmptyScene::centreOn(*first, TAP_X, TAP_Y);
        EmptyScene::centreOn(*second, TAP_X, TAP_Y);
        if (superTongue) r.level->enableSuperTangue();
        r.tapAt(TAP_X, TAP_Y);
        r.passesUntil([&] { return r.count("dead a") == 1; });
        EXPECT_EQ(r.count("dead b"), 0) << "one catch a frame";
        // The caught fly has gone to sleep off screen; the second is still at the tap.
        r.passes(1);
        if (superTongue) {
            EXPECT_EQ(r.count("dead b"), 1);
        } else {
            EXPECT_EQ(r.count("toEscape b"), 1);
            EXPECT_EQ(r.count("dead b"), 0);
        }
    }
}

TEST(ArcadeCatch, ASuperTongueCatchesThreeWithComboAndNonStop) {
    EmptyScene r;
    r.level->enableSuperTangue();
    std::vector<std::shared_ptr<TestPrey>> flies;
    for (const double y : {450.0, 350.0, 250.0}) {  // on the way out, outside the catch box too
        flies.push_back(r.addPrey("f" + std::to_string(int(y))));
        EmptyScene::centreOn(*flies.back(), TAP_X, y);
    }
    std::vector<int> scores;
    r.tapAt(TAP_X, TAP_Y);
    int seen = 0;
    r.passesUntil([&] {
        if (r.score() != seen) scores.push_back(r.score() - seen), seen = r.score();
        return !r.level->shoted;
    });
    // 25; 25 + 20 combo; 25 + 30 combo + 20 non-stop (three quick catches).
    EXPECT_EQ(scores, (std::vector<int>{25, 45, 75}));
    EXPECT_EQ(r.count("toEscape f450") + r.count("toEscape f350") + r.count("toEscape f250"), 0);
}

TEST(ArcadeCatch, NonStopPaysFromTheThirdCatchWithin950ms) {
    EmptyScene r;
    auto fly = r.addPrey("a");
    std::vector<int> made;
    for (int i = 0; i < 3; ++i) {
        EmptyScene::wake(*fly, 570, 475);
        made.push_back(r.shot(570, 475));
    }
    // 57 passes at 60 frames a second is 950 ms: the streak starts again.
    r.passes(57);
    EmptyScene::wake(*fly, 570, 475);
    made.push_back(r.shot(570, 475));
    EXPECT_EQ(made, (std::vector<int>{25, 25, 45, 25}));
}

// Three catches of a fly at the tap point, the second 20 frames after the first and the
// third `gap` frames after the second, `paused` of them with the game paused: the third
// pays the non-stop 20 only when it comes less than 950 ms after the second on the host's
// clock, which runs on through a pause (57 frames at 60 a second are exactly 950 ms).
TEST(ArcadeCatch, NonStopReadsTheHostsClockAndEndsJustBefore950ms) {
    struct Case {
        int gap, paused, third;
    };
    for (const Case& c : {Case{20, 0, 45}, Case{56, 0, 45}, Case{57, 0, 25}, Case{80, 60, 25}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << ", paused " << c.paused);
        EmptyScene r;
        auto fly = r.addPrey("a");
        int sinceTap = 0;
        auto shotAfter = [&](int gap, int paused) {
            EXPECT_GE(gap - paused, sinceTap) << "the last shot is home in time";
            r.passes(gap - paused - sinceTap);
            if (paused > 0) {
                r.level->pause();
                r.rig.frames(paused);
                r.level->resume();
            }
            EmptyScene::wake(*fly, 570, 475);
            const int before = r.score();
            r.tapAt(570, 475);
            sinceTap = r.untilHome();
            return r.score() - before;
        };
        EXPECT_EQ(shotAfter(0, 0), 25);
        EXPECT_EQ(shotAfter(20, 0), 25);
        EXPECT_EQ(shotAfter(c.gap, c.paused), c.third);
    }
}

TEST(ArcadeCatch, TheRiskBoxReachesFurtherLeftAndUpThanRightAndDown) {
    struct Case {
        double beeLeft;
        std::string mode;
        int score;
    };
    // The tap's catch box starts at x 532; the risk box spans x 432 to 632.
    for (const Case& c : {Case{460, "flyng", 45}, Case{640, "flyng", 25}, Case{460, "attack", 25}, Case{460, "slpng", 25}}) {
        EmptyScene r;
        auto fly = r.addPrey("a");
        auto bee = r.addBee("bee");
        bee->liveMode = c.mode;
        bee->placeAt(c.beeLeft, TAP_Y - 20);
        EmptyScene::centreOn(*fly, TAP_X, TAP_Y);
        EXPECT_EQ(r.shot(), c.score) << c.beeLeft << " " << c.mode;
        EXPECT_EQ(r.count("sting bee"), 0);
    }
}

TEST(ArcadeCatch, ABeeStingsAndStunsUnlessAPotionIsSpent) {
    for (bool potion : {false, true}) {
        EmptyScene r;
        auto first = r.addBee("b1");
        auto second = r.addBee("b2");
        EmptyScene::centreOn(*first, TAP_X, 400);
        EmptyScene::centreOn(*second, TAP_X, 300);
        r.hud->potions["potionbee"] = potion ? 1 : 0;
        r.level->enableSuperSpeed();
        r.level->enableSuperTangue();
        r.tapAt(TAP_X, TAP_Y);
        r.untilHome();
        EXPECT_FALSE(r.level->superSpeedEnabled);
        EXPECT_FALSE(r.level->superTangueEnabled);
        EXPECT_EQ(r.level->attackSpeed, 60);
        EXPECT_EQ(r.hud->potions["potionbee"], 0);
        if (potion) {
            EXPECT_EQ(r.count("sting b1") + r.count("sting b2"), 0);
            EXPECT_FALSE(r.level->frog->damaged);
            EXPECT_FALSE(r.level->beeProtected) << "until the tongue is home";
        } else {
            EXPECT_EQ(r.count("sting b1"), 1);
            EXPECT_EQ(r.count("sting b2"), 0) << "a stunned frog makes the other bees skip";
            EXPECT_TRUE(r.level->frog->damaged);
        }
    }
}

// The game's own bee waits for its first birth at the layer's origin, in the corner of the
// screen: until it is born it is not drawn there and a shot into that corner passes
// through it; a flying bee at the same place stings.
TEST(ArcadeCatch, ABeeNotYetBornIsUnseenAndTheTonguePassesThroughIt) {
    for (const bool born : {false, true}) {
        SCOPED_TRACE(born ? "born" : "not yet born");
        EmptyScene r;
        auto bee = std::make_shared<ArcadeHunter01>(*r.level, r.level->flyAtlas, RandomIntGap(5000, 5000));
        r.level->flysHolder->addChild(bee);
        bee->joinUpdates();
        r.level->hunters.push_back(bee);
        ASSERT_EQ(bee->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(bee->visible());
        // Flying where it waited, with no crossing to make (its birth shows it elsewhere).
        if (born) bee->liveMode = LiveModes::FLYING;
        const display::Rectangle box = bee->getBounds(r.level.get());
        ASSERT_TRUE(r.level->displayArea.containsPoint(box.x + box.width / 2, box.y + box.height / 2)) << "on screen";
        r.tapAt(box.x + box.width / 2, box.y + box.height / 2);
        r.untilHome();
        EXPECT_EQ(r.level->frog->damaged, born);
        EXPECT_EQ(r.hud->lives_, born ? 8 : 9);
    }
}

TEST(ArcadeCatch, AtMostTwoLivesBetweenTwoFarEndTurns) {
    EmptyScene r;
    r.level->enableSuperSpeed();
    for (int i = 0; i < 3; ++i) r.level->removeOneLife({100, 100});
    EXPECT_EQ(r.hud->lives_, 7);
    EXPECT_FALSE(r.level->superSpeedEnabled);
    // A shot turned home by a catch does not lift the cap ...
    auto fly = r.addPrey("a");
    EmptyScene::centreOn(*fly, TAP_X, TAP_Y);
    r.shot();
    r.level->removeOneLife({100, 100});
    EXPECT_EQ(r.hud->lives_, 7);
    // ... one that reaches its tap does.
    r.shot(300, 300);
    r.level->removeOneLife({100, 100});
    EXPECT_EQ(r.hud->lives_, 6);
}

TEST(ArcadeCatch, EachBonusTakesEffectAndItsPointsCountAllTheSame) {
    struct Case {
        std::string id;
        std::function<bool(EmptyScene&)> applied;
    };
    const std::vector<Case> cases = {
        {"potionbee", [](EmptyScene& r) { return r.hud->potions["potionbee"] == 1; }},
        {"potionfly", [](EmptyScene& r) { return r.hud->potions["potionfly"] == 1; }},
        {"superspeed", [](EmptyScene& r) { return r.level->superSpeedEnabled && r.level->attackSpeed == 10; }},
        {"supertangue", [](EmptyScene& r) { return r.level->superTangueEnabled; }},
        {"onelife", [](EmptyScene& r) { return r.hud->lives_ == 10; }},
        {"supertarget", [](EmptyScene& r) { return r.hud->potions.empty() && !r.level->superSpeedEnabled; }},
    };
    for (const auto& c : cases) {
        EmptyScene r;
        auto fly = r.addPrey("gold");
        fly->bonusName = c.id;
        r.level->onBonus = true;
        EmptyScene::centreOn(*fly, TAP_X, TAP_Y);
        EXPECT_EQ(r.shot(), 25) << c.id;
        EXPECT_TRUE(c.applied(r)) << c.id;
        EXPECT_FALSE(r.level->onBonus) << c.id;
        EXPECT_TRUE(r.rig.logged("got a bonus name : " + c.id)) << c.id;
    }
}

TEST(ArcadeCatch, ScoresAreAddedInSixtyFourBitsAndClamped) {
    EmptyScene r;
    r.level->enableSuperTangue();
    // Flying: the first catch passes the stage's limit, and the stage's end must not take
    // the second fly away before the tongue reaches it.
    for (const double y : {450.0, 350.0}) EmptyScene::wake(*r.addPrey("f" + std::to_string(int(y))), TAP_X, y);
    r.hud->score_ = INT_MAX - 30;
    r.shot();
    EXPECT_EQ(r.score(), INT_MAX);
    EXPECT_EQ(r.level->storyMan->score(), INT_MAX);
    // A penalty has no floor, and no underflow either.
    r.hud->score_ = INT_MIN + 5;
    r.level->removeMark(30);
    EXPECT_EQ(r.score(), INT_MIN);
}

TEST(ArcadeCatch, APenaltyNeverEndsAStage) {
    EmptyScene r;
    r.level->removeMark(30);
    EXPECT_EQ(r.score(), -30);
    EXPECT_EQ(r.level->storyMan->score(), 0);
}

// The tip shows its own image of each caught prey's picture: every catch of a super
// tongue's shot lets the previous image go, and the atlas's picture it showed stays the
// atlas's, whole, for the next catch.
TEST(ArcadeCatch, EachCatchLetsTheLastCaughtImageGoAndLeavesTheAtlasPicture) {
    EmptyScene r;
    const auto picture = r.level->flyAtlas->getTexture("fly01_captured");
    ASSERT_TRUE(picture);
    const double width = picture->width(), height = picture->height();
    r.level->enableSuperTangue();
    for (const double y : {450.0, 350.0, 250.0}) {
        auto fly = r.addPrey("f" + std::to_string(int(y)));
        fly->captured = picture;
        EmptyScene::wake(*fly, TAP_X, y);
    }
    std::vector<std::weak_ptr<display::Image>> shown = {r.level->catchFlyImg};
    r.tapAt(TAP_X, TAP_Y);
    r.passesUntil([&] {
        if (r.level->catchFlyImg != shown.back().lock()) shown.push_back(r.level->catchFlyImg);
        return !r.level->shoted;
    }, 400);
    ASSERT_EQ(shown.size(), 4u) << "three catches";
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_TRUE(shown[i].expired()) << "image " << i;
    EXPECT_EQ(r.level->catchFlyImg->texture(), picture);
    EXPECT_EQ(r.level->flyAtlas->getTexture("fly01_captured"), picture);
    EXPECT_EQ(picture->width(), width);
    EXPECT_EQ(picture->height(), height);
}
