#pragma once
// An arcade game on the game's own start-up with the arcade's pictures loaded, a HUD of
// the test's own that records what the layer asks of it, and test characters of fixed
// boxes for every kind the schedule asks for (unless a test hands its own factory).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/level/ArcadeLevel1.hpp"
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/arcade/library/ArcadeHunterChar.hpp"
#include "tests/menus/MenuRig.hpp"

namespace arcadetest {

using Calls = std::vector<std::string>;

class TestHud : public IArcadePlayMenu {
public:
    int score() const override { return score_; }
    void score(int value) override { score_ = value; }
    int lifeCount() const override { return lives_; }
    void lifeCount(int value) override { lives_ = value; }
    void addPotion(const std::string& id) override { ++potions[id]; }
    bool removePotion(const std::string& id) override {
        if (potions[id] <= 0) return false;
        --potions[id];
        return true;
    }
    void openTutorial() override { ++tutorials; }

    int score_ = 0;
    int lives_ = 9;
    std::map<std::string, int> potions;
    int tutorials = 0;
};

// A prey of a 40 x 40 box with its top-left corner where the test puts it; it sleeps
// off screen after dead() and leaves when told to while asleep, or at its next dead().
class TestPrey : public ArcadeHuntChar {
public:
    TestPrey(ArcadeGameScreenGameLayer& layer, Calls& calls, std::string tag);
    std::string_view className() const override { return "TestPrey"; }

    void update() override { ++updates; }
    void dead() override;
    bool canCatchMe() override;
    void toEscape() override;
    void goAndRemove() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override { return captured; }
    void placeAt(double x, double y);

    bool catchable = true;
    bool asleep = true;  // as every character starts: waiting for its first birth
    bool leaving = false;
    int updates = 0;
    std::shared_ptr<display::Texture> captured;
    std::string tag;

private:
    Calls& calls_;
};

class TestBee : public ArcadeHunterChar {
public:
    TestBee(ArcadeGameScreenGameLayer& layer, Calls& calls, std::string tag);
    std::string_view className() const override { return "TestBee"; }

    void update() override { ++updates; }
    void sting(const display::Rectangle& area) override;
    void goAndRemove() override;
    void placeAt(double x, double y);

    int updates = 0;
    std::string tag;

private:
    Calls& calls_;
};

// The bees' name among the schedule's kind names.
inline const std::string kBees = "arcadeHunter01";

// The characters on the scene by the schedule's kind names ("afly01" ... "arcadeHunter01"),
// the game's own by their class, the test ones by their tag; split pieces and fruit by
// their class.
std::map<std::string, int> kindsOnScene(const ArcadeLevel1& level);
// The kinds a stage creates, in its numbers.
std::map<std::string, int> kindsOf(const StoryStage& stage);

class ArcadeRig {
public:
    ArcadeRig();
    ~ArcadeRig();

    // Builds the game with the test characters, or with a factory of the test's own, and
    // puts it on the stage, which starts it.
    void open();
    void open(const ArcadeCharacterFactory& characters);
    void passes(int n);
    // The pass at which `done` first holds, up to `limit` (0 when never).
    int passesUntil(const std::function<bool()>& done, int limit = 1000);
    // A finger lifted at this point of the layer (game units).
    void tapAt(double x, double y);
    // Passes until the tongue is home (at most 400).
    int untilHome();

    // A test prey or bee joined to the scene as a stage joins its characters (at the end
    // of its list), placed off screen.
    std::shared_ptr<TestPrey> addPrey(const std::string& tag);
    std::shared_ptr<TestBee> addBee(const std::string& tag);
    // Puts a 40 x 40 character centred on the point.
    template <class T>
    static void centreOn(T& character, double x, double y) {
        character.placeAt(x - 20, y - 20);
    }
    int score() const { return hud->score_; }

    // The test characters of this kind built so far, in order.
    std::vector<std::shared_ptr<TestPrey>> preyOf(const std::string& kind) const;
    ArcadeCharacterFactory testFactory();

    menustest::MenuRig rig;
    Calls calls;
    std::vector<std::pair<std::string, std::shared_ptr<TestPrey>>> testPrey;
    std::vector<std::shared_ptr<TestBee>> testBees;
    std::shared_ptr<TestHud> hud;
    std::shared_ptr<ArcadeLevel1> level;
    std::string background;
};

}  // namespace arcadetest
