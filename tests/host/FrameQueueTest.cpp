#include "platform/host/FrameQueue.hpp"
#include "platform/host/FrameClock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

// Work posted while the queue runs waits for the next frame, so a completion can never
// run inside the call that asked for it, nor chain within one frame.
TEST(FrameQueue, WorkPostedDuringAFrameWaitsForTheNext) {
    host::FrameQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    queue.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

namespace {

// Work of another thread that a test finishes by hand.
struct Done : host::WorkDone {};

}  // namespace

// Work that follows another thread's work waits for the frame it was posted in to be drawn
// and for that work; a waiting queue waits for it at the gap, one that does not wait
// leaves it for a later gap. What such work posts for another thread joins the gap, round
// by round, after what was posted before it; plain work it posts waits for the next frame.
TEST(FrameQueue, ThreadBoundWorkRunsAtAGapAfterItsFrameOnceItsThreadIsDone) {
    for (bool waits : {true, false}) {
        host::FrameQueue queue;
        queue.setWaits(waits);
        queue.followFrames();
        std::vector<std::string> order;
        auto a1 = std::make_shared<Done>(), a2 = std::make_shared<Done>(), b1 = std::make_shared<Done>();
        queue.postAfter(a1, [&] {
            order.push_back("a1");
            queue.postAfter(a2, [&] { order.push_back("a2"); });
            queue.post([&] { order.push_back("plain"); });
        });
        queue.postAfter(b1, [&] { order.push_back("b1"); });
        for (auto& done : {a1, a2}) done->finish();
        queue.runPending();
        EXPECT_TRUE(order.empty()) << "the frame it was posted in is not drawn yet";
        queue.frameDrawn();
        if (waits) {
            std::thread late([&] { b1->finish(); });  // the gap waits for it
            queue.runPending();
            late.join();
            EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1", "a2"}));
        } else {
            queue.runPending();
            EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2"})) << "b1 is not done: a later gap";
            b1->finish();
            queue.frameDrawn();
            queue.runPending();
            EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "b1", "plain"}));
        }
        EXPECT_EQ(queue.pending(), waits ? 1u : 0u);
    }
}

// Work posted to follow another thread's work with postWhen keeps the timing of posted
// work (the next gap, also in the frame it was posted in), only waiting for that work.
TEST(FrameQueue, WorkPostedWhenDoneRunsAtTheNextGapOnceDone) {
    for (bool waits : {true, false}) {
        host::FrameQueue queue;
        queue.setWaits(waits);
        queue.followFrames();
        auto done = std::make_shared<Done>();
        int runs = 0;
        queue.postWhen(done, [&] { ++runs; });
        std::thread late([&] { done->finish(); });
        if (!waits) late.join();
        queue.runPending();
        if (waits) late.join();
        EXPECT_EQ(runs, 1) << (waits ? "waited for" : "done before the gap");
    }
    host::FrameQueue window;
    window.setWaits(false);
    auto done = std::make_shared<Done>();
    bool ran = false;
    window.postWhen(done, [&] { ran = true; });
    window.runPending();
    EXPECT_FALSE(ran);
    done->finish();
    window.runPending();
    EXPECT_TRUE(ran);
}

TEST(FrameClock, MillisecondsFollowTheFrames) {
    host::FrameClock clock(60);
    for (int i = 0; i < 60; ++i) clock.tick();
    EXPECT_EQ(clock.milliseconds(), 1000);
    clock.tick();
    EXPECT_EQ(clock.milliseconds(), 1016);
}
