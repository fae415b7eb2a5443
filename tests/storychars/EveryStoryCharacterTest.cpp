// Every story character at once in one part built by the story loop, played for 20 000
// frames of random pulls, releases, pauses and resumes: no error line, no character that
// stays awake for ever, and pieces, droppings and fruit that do not pile up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/storychars/EveryStoryCharacter.hpp"
#include "tests/storychars/StoryRig.hpp"

namespace {

bool errorLine(const std::string& line) {
    // The first fragment drops its initial letter so that it matches both "Error" and "error".
    static const char* const kinds[] = {"rror", "no frames", "no picture", "no character is built"};
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return line.find(k) != std::string::npos; });
}

TEST(EveryStoryCharacter, TwentyThousandFramesOfRandomInput) {
    playtest::PlayRig rig;
    storytest::loadBloodSuckers(rig);
    RandomGenerator::seed(2026);
    auto record = playtest::a1Record();
    record->duration = 400;  // seconds: the countdown outlasts the run
    record->bonuses = {"supertarget", "potionfly", "potionbee", "superspeed", "supertangue"};
    const PartRoster roster = storyroster::everyStoryCharacter();
    rig.open(roster, record, CharacterFactory::story());
    const std::size_t built = rig.part->hunts.size();
    ASSERT_GE(built, 9u);
    // Lines logged while loading and opening the part are left out; only those from the run itself
    // are searched.
    const std::size_t logBefore = rig.rig.log.size();

    // The input has its own generator, apart from the seeded one of the game, so a change in how
    // many numbers the characters draw does not shift the sequence of rolls.
    std::mt19937 input(7);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(input); };
    // This is a copy, because the prey list changes as pieces join and leave. Its shared pointers
    // also keep the members alive, so the raw pointers used as map keys stay valid.
    const std::vector<std::shared_ptr<HuntChar>> members = rig.part->hunts;
    std::map<const HuntChar*, int> awake, longestAwake;
    bool pulling = false, paused = false;
    std::size_t mostPrey = 0;
    // The holder also takes the droppings, which are in no prey list.
    const int holderAtStart = rig.part->flysHolder->numChildren();
    int mostInHolder = holderAtStart;
    const display::Point head = rig.part->gameData->headPosition;

    for (int frame = 0; frame < 20000; ++frame) {
        // One roll decides the frame. A pause ends on 20 rolls in 1000, so it lasts about 50
        // frames on average, and starts on 2 in 1000. Rolls 2 to 59 start a pull, and rolls 2 to
        // 149 release one. A pull may stay held through a pause.
        const int roll = draw(0, 999);
        if (paused) {
            if (roll < 20) {
                rig.part->resume();
                paused = false;
            }
        } else if (roll < 2) {
            rig.part->pause();
            paused = true;
        } else if (!pulling && roll < 60) {
            rig.pull(head.x + draw(-300, 300), head.y + draw(20, 250));
            pulling = true;
        } else if (pulling && roll < 150) {
            rig.release();
            pulling = false;
        }
        rig.rig.frame();

        mostPrey = std::max(mostPrey, rig.part->hunts.size());
        mostInHolder = std::max(mostInHolder, rig.part->flysHolder->numChildren());
        for (const auto& prey : members) {
            const bool resting = prey->liveMode == LiveModes::SLEEPING || prey->liveMode == LiveModes::LANDED;
            int& streak = awake[prey.get()];
            // A paused frame freezes the streak instead of clearing it: 100 waking frames followed
            // by a pause of 50 still count as 100.
            streak = resting ? 0 : streak + (paused ? 0 : 1);
            longestAwake[prey.get()] = std::max(longestAwake[prey.get()], streak);
        }
    }

    std::string errors;
    for (std::size_t i = logBefore; i < rig.rig.log.size(); ++i)
        if (errorLine(rig.rig.log[i])) errors += "\n  " + rig.rig.log[i];
    EXPECT_TRUE(errors.empty()) << "error lines:" << errors;
    for (const auto& [prey, longest] : longestAwake)
        EXPECT_LT(longest, 6000) << prey->className() << " stayed awake for " << longest << " frames";
    // A split adds three pieces, so 30 extra members allow for ten splits' worth at once; pieces
    // that never left would pass that in a long run.
    EXPECT_LE(mostPrey, built + 30) << "members made during play end";
    EXPECT_LE(mostInHolder, holderAtStart + 40) << "droppings, fruit and pieces do not pile up in the holder";
    // A part that had ended early would make the remaining frames prove little.
    EXPECT_FALSE(rig.part->completed);
}

}  // namespace
