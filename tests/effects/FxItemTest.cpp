/*
 * Runs the score and lost-life effects step by step to their end and checks growth, movement,
 * fading and disposal against exact step counts. runToEnd puts an effect in a parent, updates it
 * until it has left that parent, and records its state after each update, so index i of a trace
 * belongs to step i + 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/com/lifefx/RemoveLifeFx.hpp"
#include "game/com/scorefx/ScoreFx.hpp"
#include "platform/display/Sprite.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"

namespace {

// What one step of an effect did, read from the effect after the step.
struct Trace {
    std::vector<double> scales;
    std::vector<double> alphas;
    std::vector<display::Point> positions;
    int steps = 0;
};

// Steps the effect, held in a parent as the effects layer holds it, until it leaves.
template <class Fx>
Trace runToEnd(const std::shared_ptr<Fx>& fx) {
    auto holder = std::make_shared<display::Sprite>();
    holder->addChild(fx);
    Trace trace;
    // Leaving the parent is the end signal; the limit of 1000 stops the loop for an effect that
    // never leaves.
    while (fx->parent() && trace.steps < 1000) {
        fx->update();
        ++trace.steps;
        trace.scales.push_back(fx->scaleX());
        trace.alphas.push_back(fx->alpha());
        trace.positions.push_back({fx->x(), fx->y()});
    }
    return trace;
}

}  // namespace

TEST(FxItem, AMarkGrowsSixStepsHoldsThirtyOneFadesFiveAndLeavesDisposed) {
    auto fx = std::make_shared<ScoreFx>();
    EXPECT_EQ(fx->scaleX(), 0.5);
    EXPECT_EQ(fx->scaleY(), 0.5);
    EXPECT_EQ(fx->alpha(), 1);
    const Trace trace = runToEnd(fx);

    // 6 growing, 31 holding and 5 fading steps make 42.
    EXPECT_EQ(trace.steps, 42);
    // 0.5 plus five tenths stays just below 1, so a sixth growth step runs.
    EXPECT_LT(trace.scales[4], 1.0);
    // Six steps of 0.1 from 0.5 overshoot full size and end at 1.1.
    EXPECT_NEAR(trace.scales[5], 1.1, 1e-9);
    EXPECT_EQ(fx->scaleY(), fx->scaleX());
    for (int i = 5; i < 37; ++i) EXPECT_EQ(trace.alphas[std::size_t(i)], 1) << "step " << i + 1;
    // Steps 38 to 41 show 0.8, 0.6, 0.4 and 0.2.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trace.alphas[std::size_t(37 + i)], 0.8 - 0.2 * i, 1e-9);
    EXPECT_EQ(fx->duration, -1);
    EXPECT_TRUE(fx->isDisposed());
}

TEST(FxItem, ALostLifeTremblesTwentySevenStepsNearItsPointThenFadesInPlace) {
    RandomGenerator::seed(7);
    auto fx = std::make_shared<RemoveLifeFx>(300, 200);
    EXPECT_EQ(fx->x(), 300);
    EXPECT_EQ(fx->baseY, 200);
    EXPECT_EQ(fx->scaleX(), 0.5);
    const Trace trace = runToEnd(fx);

    // 27 trembling steps and 5 fading ones.
    ASSERT_EQ(trace.steps, 32);
    bool moved = false;
    for (int i = 0; i < 27; ++i) {
        const display::Point p = trace.positions[std::size_t(i)];
        EXPECT_GE(p.x, 295);
        EXPECT_LT(p.x, 305);
        EXPECT_GE(p.y, 195);
        EXPECT_LT(p.y, 205);
        // An effect standing still at its point would pass the range checks above, so at least one
        // change of x is required too.
        if (i > 0 && (p.x != trace.positions[std::size_t(i - 1)].x)) moved = true;
    }
    EXPECT_TRUE(moved);
    // Index 26 is the last trembling step; the fade must keep the position it left.
    for (int i = 27; i < 32; ++i) {
        EXPECT_EQ(trace.positions[std::size_t(i)].x, trace.positions[26].x);
        EXPECT_EQ(trace.positions[std::size_t(i)].y, trace.positions[26].y);
    }
    EXPECT_TRUE(fx->isDisposed());
}
