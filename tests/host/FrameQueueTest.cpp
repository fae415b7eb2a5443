#include "platform/host/FrameQueue.hpp"
#include "platform/host/FrameClock.hpp"

#include <gtest/gtest.h>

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

TEST(FrameClock, MillisecondsFollowTheFrames) {
    host::FrameClock clock(60);
    for (int i = 0; i < 60; ++i) clock.tick();
    EXPECT_EQ(clock.milliseconds(), 1000);
    clock.tick();
    EXPECT_EQ(clock.milliseconds(), 1016);
}
