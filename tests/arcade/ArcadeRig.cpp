/*
 * Runs a real arcade level frame by frame with characters that record what is asked of them. The
 * constructor loads the pictures and sounds, open() builds the level and puts it on the stage, and
 * tests then drive it with frames and taps. Tapping and adding characters use the level, so open()
 * must come first. All the test characters write to the rig's one call list, which keeps the order
 * of calls between them.
 */
#include "tests/arcade/ArcadeRig.hpp"

#include <gtest/gtest.h>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/arcade/level/ArcadeLevelAssetsGroup.hpp"
#include "game/arcade/level/ArcadeLevelSoundGroup.hpp"
#include "game/arcade/level/stage/StoryStage.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace arcadetest {

namespace {
// ArcadeRig::centreOn subtracts 20, half of this, so the two must change together.
constexpr double kBox = 40;
}

// The empty image gives the character its bounds. asleep starts as true, so goAndRemove() on a
// prey that never woke removes it at once.
TestPrey::TestPrey(ArcadeGameScreenGameLayer& layer, Calls& calls, std::string tag_)
    : ArcadeHuntChar(layer), tag(std::move(tag_)), calls_(calls) {
    addChild(std::make_shared<display::Image>(display::Texture::empty(kBox, kBox)));
    // Uses tag because tag_ has already been moved from. Each prey has a texture of its own, so a
    // test can tell whose picture the tongue shows.
    captured = display::Texture::empty(30, 20, "captured " + tag);
    mark(25);
    liveMode = "flyng";
    placeAt(-400, -400);
}

// A caught prey is parked off screen, where the tongue can't meet it again, and stays in hunts for
// a test to wake. One already told to leave is removed instead.
void TestPrey::dead() {
    calls_.push_back("dead " + tag);
    if (leaving) {
        removeFromPlay(&static_cast<ArcadeGameScreenGameLayer*>(layer())->hunts);
        return;
    }
    asleep = true;
    liveMode = "slpng";
    placeAt(-400, -400);
}

bool TestPrey::canCatchMe() {
    calls_.push_back("canCatchMe " + tag);
    return catchable;
}

void TestPrey::toEscape() { calls_.push_back("toEscape " + tag); }

// An awake prey is only marked and stays in play until its next dead(); a sleeping one might never
// get that call, so it goes now.
void TestPrey::goAndRemove() {
    leaving = true;
    if (asleep) removeFromPlay(&static_cast<ArcadeGameScreenGameLayer*>(layer())->hunts);
}

void TestPrey::placeAt(double x, double y) {
    setX(x);
    setY(y);
}

TestBee::TestBee(ArcadeGameScreenGameLayer& layer, Calls& calls, std::string tag_)
    : ArcadeHunterChar(layer, nullptr, RandomIntGap()), tag(std::move(tag_)), calls_(calls) {
    addChild(std::make_shared<display::Image>(display::Texture::empty(kBox, kBox)));
    liveMode = "flyng";
    placeAt(-400, -400);
}

void TestBee::sting(const display::Rectangle&) { calls_.push_back("sting " + tag); }

// Bees have no sleeping state to wait for, so they leave at once.
void TestBee::goAndRemove() { removeFromPlay(&static_cast<ArcadeGameScreenGameLayer*>(layer())->hunters); }

void TestBee::placeAt(double x, double y) {
    setX(x);
    setY(y);
}

std::map<std::string, int> kindsOnScene(const ArcadeLevel1& level) {
    static const std::map<std::string, std::string> byClass = {
        {"Afly01", "afly01"}, {"AGoldFly", "aGoldFly"}, {"Afly02", "afly02"}, {"Afly03", "afly03"}, {"Afly04", "afly04"}};
    std::map<std::string, int> kinds;
    for (const auto& prey : level.hunts) {
        if (const auto* test = dynamic_cast<const TestPrey*>(prey.get())) {
            // Cuts the factory's number off: "afly01#3" counts as "afly01". A tag without '#', as
            // addPrey() may give, counts whole.
            ++kinds[test->tag.substr(0, test->tag.find('#'))];
            continue;
        }
        const std::string name(prey->className());
        const auto kind = byClass.find(name);
        ++kinds[kind == byClass.end() ? name : kind->second];
    }
    // An entry is made only when there are bees, as kindsOf() also leaves out kinds with a count
    // of zero, so the two maps can be compared directly.
    if (!level.hunters.empty()) kinds[kBees] = int(level.hunters.size());
    return kinds;
}

std::map<std::string, int> kindsOf(const StoryStage& stage) {
    std::map<std::string, int> kinds;
    for (const StoryStage::Column& column : StoryStage::kPrey) {
        if (stage.params(column.kind).count > 0) kinds[column.name] = stage.params(column.kind).count;
    }
    if (stage.arcadeHunter01.count > 0) kinds[kBees] = stage.arcadeHunter01.count;
    return kinds;
}

ArcadeRig::ArcadeRig() {
    auto group = std::make_shared<ArcadeLevelAssetsGroup>();
    // Kept for open(), so that the level is built with the background whose pictures and sounds
    // were loaded here.
    background = group->backgroundName();
    // The sounds as the state engine registers them for the drawn background.
    ArcadeLevelSoundGroup sounds;
    sounds.selectAmbianceSound(background);
    sounds.registerWith(rig.sounds());
    bool loaded = false;
    rig.assets().loadGroup(group, [&](const auto&) { loaded = true; });
    // Loading moves on with the frames; the limit turns a load that never finishes into a failed
    // expectation instead of a hang.
    for (int i = 0; i < 200 && !loaded; ++i) rig.frame();
    EXPECT_TRUE(loaded) << "the arcade's pictures";
    // The tutorial has its own test; here the game plays at once.
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstArcadeTuto = 0;
    hud = std::make_shared<TestHud>();
}

ArcadeRig::~ArcadeRig() {
    // level is null when a test never called open(). This runs before the members are destroyed,
    // so the stage and the call list still exist while the level is taken down.
    if (level) {
        level->removeFromParent();
        level->dispose();
    }
}

ArcadeCharacterFactory ArcadeRig::testFactory() {
    ArcadeCharacterFactory factory;
    for (const StoryStage::Column& column : StoryStage::kPrey) {
        const std::string name = column.name;
        // The lambda keeps this, so the rig must outlive the factory. The number is the count of
        // all prey built so far, whatever their kind, so no two tags from here are equal.
        factory.prey[column.kind] = [this, name](ArcadeGameScreenGameLayer& layer, const auto&, RandomIntGap) {
            auto prey = std::make_shared<TestPrey>(layer, calls, name + "#" + std::to_string(testPrey.size()));
            testPrey.emplace_back(name, prey);
            return prey;
        };
    }
    factory.bee = [this](ArcadeGameScreenGameLayer& layer, const auto&, RandomIntGap) {
        auto bee = std::make_shared<TestBee>(layer, calls, "bee#" + std::to_string(testBees.size()));
        testBees.push_back(bee);
        return bee;
    };
    return factory;
}

void ArcadeRig::open() { open(testFactory()); }

void ArcadeRig::open(const ArcadeCharacterFactory& characters) {
    level = std::make_shared<ArcadeLevel1>(background, characters);
    // Must be set before addChild(), which starts the game.
    level->playMenu = hud;
    rig.stage->addChild(level);
}

void ArcadeRig::passes(int n) {
    for (int i = 0; i < n; ++i) rig.frame();
}

// Checks after each frame and counts from 1, so a condition that already holds still costs one
// frame and 0 is free to mean "never".
int ArcadeRig::passesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        rig.frame();
        if (done()) return i;
    }
    return 0;
}

void ArcadeRig::tapAt(double x, double y) {
    // Touches are given in screen coordinates, while tests speak in the layer's own.
    const display::Point screenPoint = level->localToGlobal({x, y});
    rig.stage->processTouch(0, display::TouchPhase::Began, screenPoint.x, screenPoint.y);
    rig.stage->processTouch(0, display::TouchPhase::Ended, screenPoint.x, screenPoint.y);
}

int ArcadeRig::untilHome() {
    return passesUntil([this] { return !level->shoted; }, 400);
}

// Not entered in testPrey, so preyOf() won't find it; the caller keeps the returned pointer.
std::shared_ptr<TestPrey> ArcadeRig::addPrey(const std::string& tag) {
    auto prey = std::make_shared<TestPrey>(*level, calls, tag);
    level->flysHolder->addChild(prey);
    prey->joinUpdates();
    level->hunts.push_back(prey);
    return prey;
}

std::shared_ptr<TestBee> ArcadeRig::addBee(const std::string& tag) {
    auto bee = std::make_shared<TestBee>(*level, calls, tag);
    level->flysHolder->addChild(bee);
    bee->joinUpdates();
    level->hunters.push_back(bee);
    return bee;
}

// testPrey owns what the factory built, so prey that has already left the scene is returned too.
std::vector<std::shared_ptr<TestPrey>> ArcadeRig::preyOf(const std::string& kind) const {
    std::vector<std::shared_ptr<TestPrey>> found;
    for (const auto& [k, prey] : testPrey) {
        if (k == kind) found.push_back(prey);
    }
    return found;
}

}  // namespace arcadetest
