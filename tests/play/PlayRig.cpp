/*
 * Drives one game part for tests. The constructor loads chapter A's pictures, an open call builds
 * the part with its play screen and puts it on the stage, and input then goes in through the
 * stage's touch handling. Time advances either by calling the part's loop directly or by running
 * whole rig frames. The test characters append what they are asked to one shared call list, so a
 * test can check the order of events across characters. An open call has to come before passes,
 * touches, shots and scores, because those dereference the part or its screen.
 */
#include "tests/play/PlayRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "data/account/AccountProxy.hpp"
#include "assets/AssetsENUM.hpp"
#include "game/levels/levela/LevelAAssetsGroup.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace playtest {

namespace {
// Side of the square empty picture that gives a test prey or bee its size.
constexpr double kBox = 40;
}

// The call list is held by reference, so it has to outlive the prey.
TestPrey::TestPrey(CGameScreenLevelLayer& part, Calls& calls, std::string tag)
    : HuntChar(part), calls_(calls), tag_(std::move(tag)) {
    addChild(std::make_shared<display::Image>(display::Texture::empty(kBox, kBox)));
    // Named from tag_, because the parameter tag was already moved from in the initialiser list.
    // At 30 by 20 the picture also differs in size from the 40 by 40 box.
    captured = display::Texture::empty(30, 20, "captured " + tag_);
    mark(35);
}

// Only counts, records and moves the prey; HuntChar's own handling is not called.
void TestPrey::dead() {
    ++deaths;
    calls_.push_back("dead " + tag_);
    // Gone off screen, as a prey falls asleep at a spawn line.
    placeAt(-400, -400);
}

// The question is recorded whatever the answer, so refused catches show up in the call list too.
bool TestPrey::canCatchMe() {
    calls_.push_back("canCatchMe " + tag_);
    return catchable;
}

void TestPrey::toEscape() {
    ++escapes;
    calls_.push_back("toEscape " + tag_);
}

void TestPrey::placeAt(double x, double y) {
    setX(x);
    setY(y);
}

TestBee::TestBee(CGameScreenLevelLayer& part, Calls& calls, std::string tag)
    : HunterCharecter(part), calls_(calls), tag_(std::move(tag)) {
    addChild(std::make_shared<display::Image>(display::Texture::empty(kBox, kBox)));
    liveMode = "flyng";
    // Starts where a dead test prey is put, out of the way until the test places it.
    placeAt(-400, -400);
}

// Keeps a copy of the area, so a test can check both how often and where the bee stung.
void TestBee::sting(const display::Rectangle& area) {
    stings.push_back(area);
    calls_.push_back("sting " + tag_);
}

void TestBee::placeAt(double x, double y) {
    setX(x);
    setY(y);
}

// Each call makes a new record, so a test can change one before opening a part without affecting
// another.
std::shared_ptr<CGamePartData> a1Record() {
    auto record = std::make_shared<CGamePartData>();
    record->name = "partA1";
    record->levelNumber = 0;
    record->partNumber = 0;
    record->frogLocation = {580, 650};
    record->headPosition = {580, 470};
    record->duration = 60;
    record->placePoints = {{180, 520, 1}, {330, 560, 1}, {820, 560, 1}, {960, 520, 1}};
    // The argument is the same y as the head position above.
    record->flyBornPlaces = CGamePartData::standardBornPlaces(470);
    record->bonuses = {"supertarget"};
    record->ambianceSound = "sounds/ambiance/ambiance_classic_level_1.mp3";
    return record;
}

PlayRig::PlayRig(int screenWidth, int screenHeight) : rig(screenWidth, screenHeight) {
    bool loaded = false;
    rig.assets().loadGroup(std::make_shared<LevelAAssetsGroup>(), [&](const auto&) { loaded = true; });
    // The callback sets the flag while frames run. The limit of 200 frames turns a load that never
    // finishes into a failed expectation instead of a hang.
    for (int i = 0; i < 200 && !loaded; ++i) rig.frame();
    EXPECT_TRUE(loaded) << "chapter A's pictures";
    // The first-play tutorial has its own tests; here the part plays at once.
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstTuto = 0;
}

void PlayRig::loadSpiders() {
    auto group = std::make_shared<TKAssetsGroup>("spiders", "gamescreen");
    group->textureAtlases.emplace_back(AssetsENUM::BONUS_SPIDER, AssetsENUM::BONUS_SPIDER_XML);
    loadGroup(group);
}

void PlayRig::loadGroup(std::shared_ptr<TKAssetsGroup> group) {
    // Copied first, because the group is moved into the loader before the failure message needs
    // its name.
    const std::string name = group->name;
    bool loaded = false;
    rig.assets().loadGroup(std::move(group), [&](const auto&) { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) rig.frame();
    EXPECT_TRUE(loaded) << "the pictures of group " << name;
}

// The screen is null when a test never opened a part, and then there is nothing to take down.
PlayRig::~PlayRig() {
    if (screen) {
        // openPart pointed the application root at this screen, so that link is cut before the
        // screen is disposed.
        ApplicationRoot::instance()->currentGameScreen.reset();
        screen->removeFromParent();
        screen->dispose();
    }
}

// Tags come from the list size before the new character is added, so the first prey is "p0" and is
// also prey(0). The lambdas capture this rig, so the factory must not be used after the rig is
// gone. Only the Avf01 kind of prey is registered.
CharacterFactory PlayRig::testFactory() {
    CharacterFactory factory;
    factory.prey[PreyKind::Avf01] = [this](CGameScreenLevelLayer& part, const auto&, RandomIntGap) {
        auto prey = std::make_shared<TestPrey>(part, calls, "p" + std::to_string(testPrey.size()));
        testPrey.push_back(prey);
        return prey;
    };
    factory.bee = [this](CGameScreenLevelLayer& part, const auto&, RandomIntGap) {
        auto bee = std::make_shared<TestBee>(part, calls, "b" + std::to_string(testBees.size()));
        testBees.push_back(bee);
        return bee;
    };
    return factory;
}

void PlayRig::open(PartRoster roster, std::shared_ptr<CGamePartData> record) {
    open(std::move(roster), std::move(record), testFactory());
}

void PlayRig::open(PartRoster roster, std::shared_ptr<CGamePartData> record, const CharacterFactory& characters) {
    openPart(std::make_shared<CGameScreenLevelLayer>(std::move(record), std::move(roster), characters));
}

void PlayRig::openPart(std::shared_ptr<CGameScreenLevelLayer> made) {
    part = std::move(made);
    screen = ClassicGameScreen::make(part);
    // Set before the screen joins the stage, so code that runs on being added can already find the
    // current screen.
    ApplicationRoot::instance()->currentGameScreen = screen;
    rig.stage->addChild(screen);
}

void PlayRig::passes(int n) {
    for (int i = 0; i < n; ++i) part->loop();
}

// The condition is tested after a pass, not before the first one. A condition that already holds
// therefore still costs one pass and returns 1, which keeps 0 free to mean the limit was reached.
int PlayRig::passesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        part->loop();
        if (done()) return i;
    }
    return 0;
}

// Takes part coordinates and converts them to stage coordinates. Pointer 0 is used throughout,
// which is how release() ends the same touch.
void PlayRig::touch(display::TouchPhase phase, double x, double y) {
    const display::Point screenPoint = part->localToGlobal({x, y});
    rig.stage->processTouch(0, phase, screenPoint.x, screenPoint.y);
}

void PlayRig::pull(double x, double y) {
    touch(display::TouchPhase::Began, x, y);
    touch(display::TouchPhase::Moved, x, y);
}

void PlayRig::moveTo(double x, double y) { touch(display::TouchPhase::Moved, x, y); }

void PlayRig::release() {
    // Ended where the pointer was last seen.
    rig.stage->endTouch(0);
}

// Works backwards from the target to the finger position that sends a shot there, then pulls and
// releases.
void PlayRig::shootAt(double x, double y) {
    const display::Point head = part->gameData->headPosition;
    const double theta = std::atan2(head.y - y, head.x - x);  // the pull is opposite the shot
    const double distance = std::hypot(x - head.x, y - head.y);
    // The ratio of the longest pull to the longest shot in this direction.
    part->rubber->setRotation(theta);
    // Rotation and width are set before the limits are calculated, and the two maximum lengths are
    // read only afterwards.
    part->rubberLine->setWidth(100);
    part->calculateAndCheckLimtes();
    // With the head at (580, 470) and a target at (580, 170), theta is a quarter turn and the
    // distance 300. If the longest pull were 100 and the longest shot 600, the pull would be 50
    // long and the finger would go to (580, 520), below the head.
    const double pullLength = distance * part->bottomMaxLength / part->upperMaxLength;
    pull(head.x + pullLength * std::cos(theta), head.y + pullLength * std::sin(theta));
    release();
}

// at() throws for an index that no character was made for.
TestPrey& PlayRig::prey(int i) const { return *testPrey.at(std::size_t(i)); }
TestBee& PlayRig::bee(int i) const { return *testBees.at(std::size_t(i)); }
int PlayRig::score() const { return screen->interfaceLayer->score(); }
void PlayRig::score(int value) { screen->interfaceLayer->score(value); }

RandomPlay PlayRig::playRandomly(int frames, int period, double lowestY, const std::function<void()>& eachFrame) {
    RandomPlay played;
    int out = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const int beat = frame % period;
        // Drawn on every frame, used or not. The opening pull takes y as it comes; only the drags
        // are held to lowestY.
        const double x = Math2::randomIntRange(0, 1135), y = Math2::randomIntRange(0, 767);
        if (beat == 0) pull(x, y);
        if (beat > 0 && beat < 8) moveTo(x, std::max(y, lowestY));
        if (beat == 8) release();
        // Frame 0 matches too, so a run starts paused until frame 30 while the input keeps coming.
        if (frame % 1999 == 0) part->pause();
        if (frame % 1999 == 30) part->resume();
        rig.frame();
        // A shot is counted on the first frame it is seen out. Seen as no, yes, yes, yes, no, the
        // counter goes 0, 1, 2, 3, 0, giving one shot and a longest of 3.
        if (part->shoted && out == 0) ++played.shots;
        out = part->shoted ? out + 1 : 0;
        played.longestShot = std::max(played.longestShot, out);
        if (eachFrame) eachFrame();
    }
    return played;
}

void PlayRig::expectNoFaultLinesSince(std::size_t from) const {
    for (std::size_t i = from; i < rig.log.size(); ++i) {
        const std::string& line = rig.log[i];
        // "rror" matches both "Error" and "error".
        for (const char* fault : {"rror", "missing", "cannot", "There is no sound"})
            EXPECT_EQ(line.find(fault), std::string::npos) << line;
    }
}

}  // namespace playtest
