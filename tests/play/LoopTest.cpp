#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "application/GameChapters.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/levels/levela/LevelASoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "game/bonus/spidercity/BonusCitySpiderEmitter.hpp"
#include "game/bonus/spidercity/SpiderParticle.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "tests/play/PlayRig.hpp"

using namespace playtest;

namespace {

PartRoster preyOnly(int prey, int bees = 0) {
    PartRoster roster;
    roster.prey = {{PreyKind::Avf01, prey}};
    roster.bees = bees;
    roster.aimMargin = 15;
    return roster;
}

// A shot set out by hand: its length and point, straight up from the head.
void setShot(CGameScreenLevelLayer& part, double length) {
    const auto head = part.gameData->headPosition;
    part.targetShotWidth = length;
    part.targetShotX = head.x;
    part.targetShotY = head.y - length;
    part.targetArea = {head.x - 50, head.y - length - 50, 100, 100};
    part.shoted = true;
    part.toHome = false;
    part.t = 0;
}

// A shot out whose tip stays where it is (its target is the tip itself) while the tongue
// still grows toward `length`: the contact tests meet what stands at the tip.
void holdTip(CGameScreenLevelLayer& part, double length) {
    part.targetShotX = part.dummyHit->x();
    part.targetShotY = part.dummyHit->y();
    part.targetShotWidth = length;
    part.shoted = true;
    part.toHome = false;
    part.t = 0;
    part.dummyHit->setVisible(true);
}

}  // namespace

// The tongue's flight in passes of the loop, the first pass after the release being the
// first: it turns when the length gap before the step is under 1 and ends when the length
// after the step is; neither pass runs the per-frame list.
TEST(TongueFlight, TurnsAndComesHomeOnTheRightPasses) {
    struct Case {
        int speed;
        double length;
        int turn, home;
    };
    const Case cases[] = {{60, 500, 19, 37}, {45, 500, 17, 33}, {10, 500, 8, 15}, {60, 0.5, 1, 2}, {60, 0, 1, 2}};
    for (const auto& c : cases) {
        PlayRig play;
        PartRoster roster = preyOnly(0);
        roster.tongueSpeed = c.speed;
        play.open(roster);
        int steps = 0;
        play.part->updates.add([&] { ++steps; });
        setShot(*play.part, c.length);
        int turn = 0, home = 0;
        std::vector<int> stepsAt;
        for (int pass = 1; pass <= 200 && !home; ++pass) {
            const int before = steps;
            play.part->loop();
            if (!turn && play.part->toHome) turn = pass;
            if (!play.part->shoted) home = pass;
            if (pass == turn || pass == home) {
                EXPECT_EQ(steps, before) << "the per-frame list ran in pass " << pass;
            }
        }
        EXPECT_EQ(turn, c.turn) << c.speed << " " << c.length;
        EXPECT_EQ(home, c.home) << c.speed << " " << c.length;
        EXPECT_EQ(steps, home - 2) << "every other pass ran the list once";
        EXPECT_EQ(play.part->tangueLength(), 0);
        EXPECT_FALSE(play.part->dummyHit->visible());
    }
}

// A speed change in mid-flight (the super speed taken while the super tongue keeps the
// shot going) used to carry the tongue's progress past its end: the gap then grew every
// pass and the shot never ended, locking the player out for the rest of the part.
TEST(TongueFlight, SpeedChangeInFlightStillBringsTheTongueHome) {
    for (int changeAt : {17, 18, 37, 38}) {
        PlayRig play;
        play.open(preyOnly(0));
        setShot(*play.part, 700);
        play.passes(changeAt - 1);
        play.part->attackSpeed = 10;
        const int more = play.passesUntil([&] { return !play.part->shoted; }, 400);
        EXPECT_GT(more, 0) << "the shot never ended after a change in pass " << changeAt;
        EXPECT_TRUE(std::isfinite(play.part->dummyHit->x()));
        const auto& clip = play.part->frog->turnMotionMC;
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->currentFrame(), 0);
        EXPECT_LT(clip->currentFrame(), clip->numFrames());
    }
}

// A touch that never moves does not shoot; a release of an armed pull does, and the pull
// never points upward.
TEST(Aiming, OnlyAnArmedPullShoots) {
    PlayRig play;
    play.open(preyOnly(0));
    play.pull(700, 570);
    play.release();
    EXPECT_TRUE(play.part->shoted) << "the pull above was armed by its move";
    play.passesUntil([&] { return !play.part->shoted; });

    // A plain tap: began and ended where it began, no move.
    play.rig.stage->processTouch(0, display::TouchPhase::Began, 300, 300);
    play.rig.stage->processTouch(0, display::TouchPhase::Ended, 300, 300);
    EXPECT_FALSE(play.part->shoted) << "a tap without a move";

    play.pull(800, 200);  // above the head: pulled as at the head's height
    EXPECT_DOUBLE_EQ(play.part->cannon->y(), 470);
    EXPECT_DOUBLE_EQ(play.part->rubber->rotation(), 0);
    EXPECT_EQ(play.part->frog->turnMotionMC->currentFrame(), play.part->frog->turnMotionMC->numFrames() - 1)
        << "a pull to the right turns the frog to the clip's last frame";
    play.release();
    EXPECT_NEAR(play.part->targetShotY, 470, 1e-5);
    EXPECT_LT(play.part->targetShotX, 580);
}

// Pulling straight left at the head's height leaves the turn clip where it was.
TEST(Aiming, PullStraightLeftKeepsTheTurnFrame) {
    PlayRig play;
    play.open(preyOnly(0));
    play.pull(700, 570);
    const int frame = play.part->frog->turnMotionMC->currentFrame();
    play.rig.stage->processTouch(0, display::TouchPhase::Moved, play.part->localToGlobal({100, 470}).x,
                                 play.part->localToGlobal({100, 470}).y);
    EXPECT_DOUBLE_EQ(play.part->rubber->rotation(), std::atan2(0.0, -1.0));
    EXPECT_EQ(play.part->frog->turnMotionMC->currentFrame(), frame);
}

// Part A1 on a 1280 × 720 screen: a release with the finger at (700, 570) sends the tip
// toward (357.300, 284.416) with the catch box 100 × 100 around it.
TEST(Aiming, VerifiedExampleOnAWideScreen) {
    PlayRig play(1280, 720);
    play.open(preyOnly(0));
    EXPECT_NEAR(play.part->displayArea.y, 64.5, 1e-6);
    EXPECT_NEAR(play.part->displayArea.height, 639, 1e-6);
    play.pull(700, 570);
    play.release();
    EXPECT_NEAR(play.part->targetShotX, 357.300, 5e-3);
    EXPECT_NEAR(play.part->targetShotY, 284.416, 5e-3);
    EXPECT_NEAR(play.part->targetArea.x, 307.300, 5e-3);
    EXPECT_NEAR(play.part->targetArea.y, 234.416, 5e-3);
    EXPECT_EQ(play.part->targetArea.width, 100);
    EXPECT_EQ(play.part->targetArea.height, 100);
}

// The bee test comes before the prey test by default and after it where the roster puts
// prey first; of the prey the tip meets, only the first in the list is handled in a pass.
TEST(OnePass, ContactOrderAndOnlyTheFirstPrey) {
    for (auto order : {ContactOrder::BeesFirst, ContactOrder::PreyFirst}) {
        PlayRig play;
        PartRoster roster = preyOnly(2, 1);
        roster.contactOrder = order;
        play.open(roster);
        holdTip(*play.part, 300);
        play.prey(0).placeAt(560, 450);
        play.prey(1).placeAt(560, 450);
        play.bee(0).placeAt(560, 450);
        play.part->targetArea = {530, 420, 100, 100};
        play.calls.clear();
        play.passes(1);
        // Bees first: the sting, then the catch. Prey first: the catch, then the bee
        // still meets the tip and stings.
        const std::vector<std::string> expected =
            order == ContactOrder::BeesFirst ? std::vector<std::string>{"sting b0", "canCatchMe p0", "dead p0"}
                                             : std::vector<std::string>{"canCatchMe p0", "dead p0", "sting b0"};
        EXPECT_EQ(play.calls, expected);
        EXPECT_EQ(play.prey(1).deaths + play.prey(1).escapes, 0) << "the second prey waits for a later pass";
    }
}

// Where the tip meets a prey: caught inside the catch box while going out, scared
// outside it or on the way home, caught anywhere with the super tongue.
TEST(OnePass, CatchOrScareRules) {
    struct Case {
        bool inBox, home, superTangue, catchable;
        bool caught, scared;
    };
    const Case cases[] = {
        {true, false, false, true, true, false},  {false, false, false, true, false, true},
        {true, true, false, true, false, true},   {false, true, true, true, true, false},
        {false, false, true, true, true, false},  {true, false, false, false, false, true},
        {true, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        PlayRig play;
        play.open(preyOnly(1));
        auto& part = *play.part;
        holdTip(part, 300);
        part.toHome = c.home;
        part.superTangueEnabled = c.superTangue;
        play.prey(0).placeAt(560, 450);  // under the tip at the head
        play.prey(0).catchable = c.catchable;
        part.targetArea = c.inBox ? display::Rectangle{540, 430, 100, 100} : display::Rectangle{100, 100, 100, 100};
        part.seekCheckForHuntContact();
        EXPECT_EQ(play.prey(0).deaths, c.caught ? 1 : 0) << c.inBox << c.home << c.superTangue << c.catchable;
        EXPECT_EQ(play.prey(0).escapes, c.scared ? 1 : 0) << c.inBox << c.home << c.superTangue << c.catchable;
    }
}

// A catch in its order: the carried bonus, the combo, the caught image, the turn home,
// the points and marks read before the prey's dead(), the risk bonus near a flying bee.
TEST(Catching, StepsOfACatch) {
    PlayRig play;
    play.open(preyOnly(3, 1));
    auto& part = *play.part;
    play.score(0);
    setShot(part, 300);
    play.passes(3);
    // Three catchable prey along the shot with the super tongue: all caught, combos 20 and 30.
    part.superTangueEnabled = true;
    const double tipX = part.dummyHit->x(), tipY = part.dummyHit->y();
    for (int i = 0; i < 3; ++i) play.prey(i).placeAt(tipX - 20, tipY - 20 - 90.0 * i);
    play.prey(2).bonusName = Bonus::BONUS_POTION_BEE;
    const int potionsBefore = play.screen->interfaceLayer->playControl->numPotionBee;
    play.passesUntil([&] { return part.toHome; }, 200);
    EXPECT_EQ(play.prey(0).deaths, 1);
    EXPECT_EQ(play.prey(1).deaths, 1);
    EXPECT_EQ(play.prey(2).deaths, 1);
    EXPECT_EQ(part.comboCount, 3);
    EXPECT_EQ(play.score(), 35 * 3 + 20 + 30);
    EXPECT_EQ(play.screen->interfaceLayer->playControl->numPotionBee, potionsBefore + 1);
    EXPECT_EQ(part.catchFlyImg->texture(), play.prey(2).captured) << "the last catch shows on the tip";
    EXPECT_NEAR(part.catchFlyImg->rotation(), -part.dummyHit->rotation(), 1e-9);
    EXPECT_TRUE(part.caught);
}

// Without the super tongue a catch turns the tongue home at once; a flying bee near the
// catch box adds 20, a sleeping one nothing.
TEST(Catching, CatchTurnsHomeAndFlyingBeeNearAddsRisk) {
    for (const auto& [mode, points] : {std::pair{LiveModes::FLYING, 35 + 20}, std::pair{LiveModes::SLEEPING, 35}}) {
        PlayRig risk;
        risk.open(preyOnly(1, 1));
        risk.score(0);
        setShot(*risk.part, 300);
        risk.passes(2);
        const double x = risk.part->dummyHit->x(), y = risk.part->dummyHit->y();
        holdTip(*risk.part, 300);
        risk.part->targetArea = {x - 50, y - 50, 100, 100};
        risk.prey(0).placeAt(x - 20, y - 20);
        risk.bee(0).placeAt(x - 200, y - 200);  // in the risk box, away from the tip
        risk.bee(0).liveMode = mode;
        risk.passes(1);
        EXPECT_TRUE(risk.part->toHome);
        EXPECT_EQ(risk.part->t, 0);
        EXPECT_EQ(risk.score(), points) << mode;
    }
}

// A bee potion absorbs the first bee contact and every other one of that shot; in the
// next shot a bee stings: the frog is stunned, the power-ups go, the potions stay and
// the shot goes on.
TEST(Bees, PotionProtectsOneShotThenAStingTakesThePowerUps) {
    PlayRig play;
    play.open(preyOnly(0, 1));
    auto& part = *play.part;
    auto& hud = *play.screen->interfaceLayer->playControl;
    hud.addPotion(Bonus::BONUS_POTION_BEE, false);
    holdTip(part, 300);
    play.bee(0).placeAt(560, 450);
    play.passes(1);
    EXPECT_TRUE(part.beeProtected);
    EXPECT_TRUE(play.bee(0).stings.empty());
    EXPECT_EQ(hud.numPotionBee, 0);
    play.passes(1);
    EXPECT_TRUE(play.bee(0).stings.empty()) << "protected for the rest of the shot";
    part.targetShotWidth = 0;  // let the tongue come home
    play.passesUntil([&] { return !part.shoted; });
    EXPECT_FALSE(part.beeProtected);

    hud.addPotion(Bonus::BONUS_POTION_FLY, false);
    part.enableTargetForce();
    part.superTangueEnabled = true;
    part.attackSpeed = 10;
    holdTip(part, 300);
    play.bee(0).placeAt(560, 450);
    play.passes(1);
    ASSERT_EQ(play.bee(0).stings.size(), 1u);
    EXPECT_TRUE(part.frog->damaged);
    EXPECT_FALSE(part.targetForce);
    EXPECT_FALSE(part.superTangueEnabled);
    EXPECT_EQ(part.attackSpeed, part.frog->attactSpeed);
    EXPECT_EQ(hud.numPotionFly, 1) << "a sting takes no potion";
    EXPECT_TRUE(part.shoted) << "the shot goes on";
    part.targetShotWidth = 0;
    EXPECT_GT(play.passesUntil([&] { return !part.shoted; }), 0);
}

// Pausing with the tongue going out and resuming: it grows again from the head with its
// tip hidden and the shot ends as usual. An armed pull survives the pause.
TEST(PauseResume, ShotInFlightGoesOnAndArmedPullStaysArmed) {
    PlayRig play;
    play.open(preyOnly(0));
    auto& part = *play.part;
    setShot(part, 400);
    play.passes(5);
    const double tipX = part.dummyHit->x(), tipY = part.dummyHit->y();
    part.pause();
    EXPECT_FALSE(part.touchable());
    part.resume();
    part.resume();  // twice in a row changes nothing more
    EXPECT_EQ(part.tangueLength(), 0);
    EXPECT_FALSE(part.dummyHit->visible());
    EXPECT_TRUE(part.shoted);
    EXPECT_EQ(part.dummyHit->x(), tipX);
    EXPECT_EQ(part.dummyHit->y(), tipY);
    EXPECT_GT(play.passesUntil([&] { return !part.shoted; }), 0);

    play.pull(700, 570);
    part.pause();
    part.resume();
    play.release();
    EXPECT_TRUE(part.shoted) << "the pull armed before the pause shoots at the release";
}

// After its disposal nothing of the part stays on the animation clock: not the turtle,
// not the frog's clips, not the characters' clips; the ambience it started plays on.
TEST(Disposal, NoClipOfThePartStaysOnTheClock) {
    PlayRig play;
    PartRoster roster = preyOnly(0);
    roster.prey = {{PreyKind::Avf01, 4}};
    roster.goldFlies = 1;
    roster.bees = 1;
    roster.decoration = Decoration{250, 320, 1};
    play.open(roster, a1Record(), CharacterFactory::story());
    play.rig.frames(120);
    play.part->frog->toEat();
    auto& juggler = play.rig.stage->juggler();
    std::vector<std::weak_ptr<display::MovieClip>> clips;
    std::function<void(display::DisplayObject&)> collect = [&](display::DisplayObject& object) {
        if (auto* clip = dynamic_cast<display::MovieClip*>(&object)) {
            if (juggler.contains(clip)) clips.push_back(std::static_pointer_cast<display::MovieClip>(clip->sharedFromThis()));
        }
        if (auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i) collect(*container->getChildAt(i));
        }
    };
    collect(*play.part);
    EXPECT_GE(clips.size(), 6u) << "the turtle, the frog's eating clip and the characters' clips";
    play.screen->removeFromParent();
    play.screen->dispose();
    for (const auto& weak : clips) {
        if (auto clip = weak.lock()) {
            EXPECT_FALSE(juggler.contains(clip)) << clip->className();
        }
    }
    EXPECT_EQ(play.part->updates.length(), 0);
    play.rig.frames(3);
    play.screen.reset();
}

// Scores have no floor and add in 64 bits, held to the int range.
TEST(Catching, PenaltyBelowZeroAndScoreHeldAtTheTop) {
    PlayRig play;
    play.open(preyOnly(1));
    play.score(10);
    play.part->removeMark(20);
    EXPECT_EQ(play.score(), -10);

    play.score(INT_MAX - 10);
    holdTip(*play.part, 300);
    play.part->targetArea = {540, 430, 100, 100};
    play.prey(0).placeAt(560, 450);
    play.passes(1);
    EXPECT_EQ(play.prey(0).deaths, 1);
    EXPECT_EQ(play.score(), INT_MAX);
}

// While the frog is stunned no touch counts; an armed pull stays armed through it.
TEST(Aiming, StunnedFrogTakesNoTouch) {
    PlayRig play;
    play.open(preyOnly(0));
    play.pull(700, 570);
    play.part->makeFrogStupor(100);
    EXPECT_FALSE(play.part->cannon->visible());
    EXPECT_FALSE(play.part->rubber->visible());
    play.release();
    EXPECT_FALSE(play.part->shoted);
    EXPECT_TRUE(play.part->touchBegan);
    play.passesUntil([&] { return !play.part->frog->damaged; }, 300);
    play.rig.stage->processTouch(0, display::TouchPhase::Began, 300, 300);
    play.rig.stage->processTouch(0, display::TouchPhase::Ended, 300, 300);
    EXPECT_TRUE(play.part->shoted) << "the pull armed before the stupor shoots at a plain tap";
}

// Rosters of the story table's characters (landing flies, gold flies, bees): a player who
// aims at the flies in sight catches some, and every shot comes home.
TEST(RealFlies, AimingAtTheStoryCharactersCatchesThem) {
    struct Case {
        int goldFlies, bees;
    };
    for (const auto c : {Case{0, 0}, Case{2, 2}}) {
        PlayRig play;
        PartRoster roster = preyOnly(0);
        roster.prey = {{PreyKind::Avf01, 6}};
        roster.landable = {0, 1};
        roster.decoration = Decoration{250, 320, 1};
        roster.goldFlies = c.goldFlies;
        roster.bees = c.bees;
        roster.beeGap = RandomIntGap(100, 400);
        auto record = a1Record();
        record->bonuses = {"potionbee", "supertarget", "superspeed", "supertangue"};
        play.open(roster, record, CharacterFactory::story());
        play.score(0);
        auto& part = *play.part;
        ASSERT_EQ(part.hunts.size(), std::size_t(6 + c.goldFlies));
        ASSERT_EQ(part.hunters.size(), std::size_t(c.bees));
        EXPECT_TRUE(part.hunts[0]->landable);
        EXPECT_TRUE(part.hunts[1]->landable);
        EXPECT_FALSE(part.hunts[2]->landable);
        int shots = 0, longest = 0, out = 0;
        for (int frame = 0; frame < 8000 && shots < 40; ++frame) {
            play.rig.frame();
            out = part.shoted ? out + 1 : 0;
            longest = std::max(longest, out);
            if (part.shoted || part.frog->damaged) continue;
            for (const auto& fly : part.hunts) {
                const auto box = fly->getBounds(&part);
                const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
                if (fly->visible() && cy < 440 && cx > 60 && cx < 1076 && cy > 80) {
                    play.shootAt(cx, cy);
                    ++shots;
                    break;
                }
            }
        }
        EXPECT_GT(shots, 10) << c.bees;
        EXPECT_GT(play.score(), 0) << c.bees;
        EXPECT_LT(longest, 200) << "a shot stayed out";
    }
}

// Each carried bonus on its catch: its effect, the carrier's points without its score
// picture, and the carrier flag cleared; an unknown id changes nothing else.
TEST(Catching, EachBonusTakesEffect) {
    struct Case {
        std::string id;
        std::function<bool(PlayRig&)> applied;
    };
    const Case cases[] = {
        {Bonus::BONUS_POTION_BEE, [](PlayRig& p) { return p.screen->interfaceLayer->playControl->numPotionBee == 1; }},
        {Bonus::BONUS_POTION_FLY, [](PlayRig& p) { return p.screen->interfaceLayer->playControl->numPotionFly == 1; }},
        {Bonus::BONUS_SUPERTARGET, [](PlayRig& p) { return p.part->targetForce != nullptr; }},
        {Bonus::BONUS_SUPERSPEED, [](PlayRig& p) { return p.part->attackSpeed == 10; }},
        {Bonus::BONUS_SUPERTANGUE, [](PlayRig& p) { return p.part->superTangueEnabled; }},
        {"nosuchbonus", [](PlayRig& p) { return !p.part->superTangueEnabled && p.part->attackSpeed == 60; }},
    };
    for (const auto& c : cases) {
        PlayRig play;
        play.open(preyOnly(1));
        play.score(0);
        auto& hud = *play.screen->interfaceLayer->playControl;
        hud.numPotionBee = hud.numPotionFly = 0;
        play.part->onBonus = true;
        holdTip(*play.part, 300);
        play.part->targetArea = {540, 430, 100, 100};
        play.prey(0).placeAt(560, 450);
        play.prey(0).bonusName = c.id;
        play.passes(1);
        EXPECT_EQ(play.prey(0).deaths, 1) << c.id;
        EXPECT_TRUE(c.applied(play)) << c.id;
        EXPECT_FALSE(play.part->onBonus) << c.id;
        EXPECT_EQ(play.score(), 35) << c.id;
    }
}

// A sting takes the aim preview; the next "supertarget" brings a new one.
TEST(Bees, AimPreviewComesBackAfterASting) {
    PlayRig play;
    play.open(preyOnly(1, 1));
    play.part->enableTargetForce();
    const auto first = play.part->targetForce;
    holdTip(*play.part, 300);
    play.bee(0).placeAt(560, 450);
    play.passes(1);
    EXPECT_FALSE(play.part->targetForce);
    play.bee(0).placeAt(-400, -400);
    play.part->targetArea = {540, 430, 100, 100};
    play.prey(0).placeAt(560, 450);
    play.prey(0).bonusName = Bonus::BONUS_SUPERTARGET;
    play.passes(1);
    ASSERT_TRUE(play.part->targetForce);
    EXPECT_NE(play.part->targetForce, first);
}

namespace {

// A spider of the part's emitter, with its rope, its centre at (cx, cy).
std::shared_ptr<SpiderParticle> letDownSpider(PlayRig& play, double cx, double cy, const std::string& bonus) {
    auto* emitter = dynamic_cast<BonusCitySpiderEmitter*>(play.part->bonusHolderEmitter.get());
    const auto atlas = KLG::assetMan()->getTextureAtlas(AssetsENUM::BONUS_SPIDER);
    auto spider = std::make_shared<SpiderParticle>(*atlas);
    spider->rope = std::make_shared<display::Image>(display::Texture::empty(2, 10));
    spider->bonusName = bonus;
    emitter->addChild(spider->rope);
    emitter->addChild(spider);
    const auto box = spider->getBounds(play.part.get());
    spider->setX(spider->x() + cx - (box.x + box.width / 2));
    spider->setY(spider->y() + cy - (box.y + box.height / 2));
    return spider;
}

}  // namespace

// Spiders: caught inside the catch box whatever the tongue's way, scared outside it even
// with the super tongue; a bonus spider scores nothing itself, a plain one 10; a spider
// after a prey in the same shot adds a combo.
TEST(Spiders, CaughtInTheBoxScaredOutsideItWithBonusOrPoints) {
    struct Case {
        bool inBox, home, superTangue, afterPrey;
        std::string bonus;
        bool caught;
        int points;
    };
    const Case cases[] = {
        {true, false, false, false, "", true, 10},
        {true, true, false, false, "", true, 10},
        {false, false, true, false, "", false, 0},
        {false, true, false, false, "", false, 0},
        {true, false, false, false, Bonus::BONUS_POTION_FLY, true, 0},
        {true, false, true, true, "", true, 35 + 10 + 20},
    };
    for (const auto& c : cases) {
        PlayRig play;
        play.loadSpiders();
        PartRoster roster = preyOnly(1);
        roster.bonusSource = BonusSource::SpiderEmitter;
        play.open(roster);
        ASSERT_TRUE(play.part->bonusHolderEmitter);
        play.score(0);
        auto& hud = *play.screen->interfaceLayer->playControl;
        hud.numPotionFly = 0;
        auto& part = *play.part;
        holdTip(part, 300);
        part.toHome = c.home;
        part.superTangueEnabled = c.superTangue;
        part.onBonus = true;
        const double tx = part.dummyHit->x(), ty = part.dummyHit->y();
        part.targetArea = c.inBox ? display::Rectangle{tx - 50, ty - 50, 100, 100} : display::Rectangle{0, 0, 50, 50};
        if (c.afterPrey) play.prey(0).placeAt(tx - 20, ty - 20);
        const auto spider = letDownSpider(play, tx, ty, c.bonus);
        play.passes(1);
        EXPECT_EQ(spider->parent() == nullptr, c.caught);
        EXPECT_EQ(spider->toEscape(), !c.caught);
        EXPECT_EQ(play.score(), c.points);
        EXPECT_TRUE(part.onBonus) << "a spider's bonus leaves the carrier flag alone";
        EXPECT_EQ(hud.numPotionFly, c.bonus.empty() ? 0 : 1);
    }
}

// Every spider the tip meets in a pass is tested, the one after a caught spider too.
TEST(Spiders, EverySpiderTestedInAPass) {
    PlayRig play;
    play.loadSpiders();
    PartRoster roster = preyOnly(0);
    roster.bonusSource = BonusSource::SpiderEmitter;
    play.open(roster);
    auto& part = *play.part;
    holdTip(part, 300);
    part.superTangueEnabled = true;
    const double tx = part.dummyHit->x(), ty = part.dummyHit->y();
    part.targetArea = {tx - 50, ty - 50, 100, 100};
    const auto first = letDownSpider(play, tx, ty, "");
    const auto second = letDownSpider(play, tx, ty, "");
    play.passes(1);
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(second->parent());
    EXPECT_EQ(part.comboCount, 2);
}

// The part's start asks for a full-screen advert in A6 only, among chapter A's parts.
TEST(StartAdvert, A6AsksWhenItStarts) {
    for (const auto& [part, asks] : {std::pair{5, true}, std::pair{4, false}, std::pair{0, false}}) {
        PlayRig play;
        auto record = a1Record();
        record->partNumber = part;
        const auto before = std::count(play.rig.journal.begin(), play.rig.journal.end(), "ads:request");
        play.open(preyOnly(0), record);
        const auto after = std::count(play.rig.journal.begin(), play.rig.journal.end(), "ads:request");
        EXPECT_EQ(after - before, asks ? 1 : 0) << "part index " << part;
    }
}

// Each chapter A part from the chapter table, played for 20 000 frames of random pulls,
// taps and pauses: no error line, and no shot that stays out.
TEST(Soak, EveryChapterAPartTakesRandomInput) {
    GameChapters::registerAll();
    for (int index = 0; index < GameGenerators::partCount(0); ++index) {
        PlayRig play;
        LevelASoundsGroup().registerWith(play.rig.sounds());
        const auto make = GameGenerators::getLevelPartDefination(0, index);
        ASSERT_TRUE(make) << "part " << index;
        play.openPart(make());
        const std::size_t logBefore = play.rig.log.size();
        const RandomPlay played = play.playRandomly(20000, 97, 470);
        EXPECT_GT(played.shots, 100) << "part " << index;
        EXPECT_LT(played.longestShot, 400) << "part " << index;
        play.expectNoFaultLinesSince(logBefore);
    }
}
