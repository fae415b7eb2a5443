#pragma once
// A story part built by the one loop from a record and a roster, with its play menu, on
// the game's own start-up with chapter A's pictures loaded. Its characters are the test
// characters below unless a test hands another factory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/IHolderMember.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "tests/menus/MenuRig.hpp"

class TKAssetsGroup;

namespace playtest {

// What the test characters were asked, in order, across the part.
using Calls = std::vector<std::string>;

// A prey of a fixed box that the test places; catchable while `catchable` is set.
class TestPrey : public HuntChar {
public:
    TestPrey(CGameScreenLevelLayer& part, Calls& calls, std::string tag);
    std::string_view className() const override { return "TestPrey"; }

    void update() override { ++updates; }
    void dead() override;
    bool canCatchMe() override;
    void toEscape() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override { return captured; }

    // Puts the prey's box (40 × 40) with its top-left corner there.
    void placeAt(double x, double y);

    bool catchable = true;
    int updates = 0;
    int escapes = 0;
    int deaths = 0;
    std::shared_ptr<display::Texture> captured;

private:
    Calls& calls_;
    std::string tag_;
};

// A bee of a fixed box that records its stings.
class TestBee : public HunterCharecter {
public:
    TestBee(CGameScreenLevelLayer& part, Calls& calls, std::string tag);
    std::string_view className() const override { return "TestBee"; }

    void update() override { ++updates; }
    void sting(const display::Rectangle& area) override;
    void placeAt(double x, double y);

    int updates = 0;
    std::vector<display::Rectangle> stings;

private:
    Calls& calls_;
    std::string tag_;
};

// Part A1's record (head (580, 470), frog (580, 650), four landing places, 60 s).
std::shared_ptr<CGamePartData> a1Record();

// What a stretch of random play did: the shots fired, and the most passes one stayed out.
struct RandomPlay {
    int shots = 0;
    int longestShot = 0;
};

class PlayRig {
public:
    explicit PlayRig(int screenWidth = 1136, int screenHeight = 768);
    ~PlayRig();

    // Loads the spider emitter's pictures as chapter C's group brings them.
    void loadSpiders();
    // Loads a chapter's pictures as the state engine loads them before it builds a part.
    void loadGroup(std::shared_ptr<TKAssetsGroup> group);
    // Builds the part with `prey` test prey and `bees` test bees (tagged p0.., b0..) as
    // the state engine does, with its play screen, and puts it on the stage.
    void open(PartRoster roster, std::shared_ptr<CGamePartData> record = a1Record());
    // With a factory of the test's own.
    void open(PartRoster roster, std::shared_ptr<CGamePartData> record, const CharacterFactory& characters);

    // A part made elsewhere (the chapter table), with its play screen, on the stage.
    void openPart(std::shared_ptr<CGameScreenLevelLayer> made);

    // Passes of the loop, driven directly (the stage's frames are not advanced).
    void passes(int n);
    // The pass count at which `done` first holds, up to `limit` (0 when never).
    int passesUntil(const std::function<bool()>& done, int limit = 1000);

    // A pull with the finger at this point of the part (game units), and its release.
    void pull(double x, double y);
    void release();
    // The finger, already down, moves there.
    void moveTo(double x, double y);
    // A shot straight to a point, as a release from the opposite pull would send it.
    void shootAt(double x, double y);

    // `frames` frames of random input: every `period` frames a pull at a random point, dragged
    // for seven frames to random points no higher than `lowestY` and released; a pause every
    // 1999 frames, resumed 30 frames later. `eachFrame` runs after each frame.
    RandomPlay playRandomly(int frames, int period, double lowestY, const std::function<void()>& eachFrame = {});
    // No log line from `from` on tells of a fault: an error, a missing or unreadable file, an
    // unregistered sound.
    void expectNoFaultLinesSince(std::size_t from) const;

    TestPrey& prey(int i) const;
    TestBee& bee(int i) const;
    int score() const;
    void score(int value);

    menustest::MenuRig rig;
    Calls calls;
    std::vector<std::shared_ptr<TestPrey>> testPrey;
    std::vector<std::shared_ptr<TestBee>> testBees;
    std::shared_ptr<CGameScreenLevelLayer> part;
    std::shared_ptr<ClassicGameScreen> screen;

private:
    void touch(display::TouchPhase phase, double x, double y);
    CharacterFactory testFactory();
};

}  // namespace playtest
