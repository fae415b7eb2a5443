// No timed flier flies, hovers or falls for ever: over many seeds, with the tongue's
// escape requests coming at random, every flight ends within its longest time, and every
// dropping and fruit leaves play within the longest fall.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "KLG.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/av06/Avf06.hpp"
#include "game/library/charecters/hunts/fly05/Avf05.hpp"
#include "game/library/charecters/hunts/flyd/Avf04.hpp"
#include "game/library/charecters/motion/Falling.hpp"
#include "tarnkit/utilities/Math2.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/storychars2/FlierRig.hpp"

namespace {

struct Kind {
    const char* name;
    std::function<std::shared_ptr<SecondsCrosser>(chartest::CharRig&)> make;
    double longestCrossing;  // seconds
};

template <class Fly>
Kind kind(const char* name, double longest) {
    return {name, [](chartest::CharRig& rig) { return fliertest::flyIn<Fly>(rig, RandomIntGap(10, 60)); }, longest};
}

}  // namespace

TEST(TimedFliers, EveryFlightEndsInItsTimeAndEveryFallInTheLongestFall) {
    for (const Kind& k : {kind<Avf04>("Avf04", 6), kind<Avf05>("Avf05", 5), kind<Avf06>("Avf06", 4)}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            chartest::CharRig rig;
            RandomGenerator::seed(seed);
            auto fly = k.make(rig);
            // Updates of one flight, from its birth or its last restart.
            const int longest = int(std::ceil(k.longestCrossing / fly->timeupper)) + 1;
            int inFlight = 0, worst = 0, lives = 0;
            std::vector<std::pair<std::weak_ptr<display::DisplayObject>, int>> fallers;
            for (int pass = 0; pass < 4000; ++pass) {
                const bool flying = fly->liveMode != LiveModes::SLEEPING;
                if (flying && Math2::randomIntRange(0, 40) == 0) {
                    const int before = rig.layer->flysHolder->numChildren();
                    fly->toEscape();
                    if (fly->flight.mt == 0) inFlight = 0;
                    for (int i = before; i < rig.layer->flysHolder->numChildren(); ++i)
                        fallers.emplace_back(rig.layer->flysHolder->getChildAt(i), pass);
                }
                const std::string mode = fly->liveMode;
                rig.pass();
                if (fly->liveMode != LiveModes::SLEEPING) {
                    if (mode == LiveModes::SLEEPING) inFlight = 0, ++lives;
                    worst = std::max(worst, ++inFlight);
                }
                for (const auto& [faller, madeAt] : fallers) {
                    if (!faller.expired()) {
                        ASSERT_LE(pass - madeAt, Falling::kMaxPasses + 1) << k.name << " seed " << seed;
                    }
                }
            }
            EXPECT_LE(worst, longest) << k.name << " seed " << seed;
            EXPECT_GT(lives, 5) << k.name << " seed " << seed;
            const display::Point at{fly->x(), fly->y()};
            EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y)) << k.name;
        }
    }
}

// A fly whose pictures hang far off its centre never holds its target in its shrunken
// box; its flight still ends when its time is up, on the target.
TEST(TimedFliers, AFlyWhosePicturesHangOffCentreStillArrivesWhenItsTimeIsUp) {
    chartest::CharRig rig;
    RandomGenerator::seed(6);
    auto fly = fliertest::flyIn<Avf06>(rig, RandomIntGap(10, 60));
    ASSERT_GE(fliertest::passesUntil(rig, [&] { return fly->liveMode == LiveModes::FLYING; }, 100), 0);
    fly->fruitHolder->setY(600);
    const FlyingTarget aim = fly->target();
    const int crossing = fliertest::passesUntil(rig, [&] { return fly->liveMode != LiveModes::FLYING; }, 2000);
    EXPECT_EQ(crossing, int(std::lround(fly->flight.duration / fly->timeupper)));
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_DOUBLE_EQ(fly->x(), aim.x);
    EXPECT_DOUBLE_EQ(fly->y(), aim.y);
}
