#include "platform/host/Host.hpp"
#include "platform/host/StorageDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/display/AllocationCount.hpp"

namespace {

struct HostFixture : ::testing::Test {
    host::FrameClock clock{60};
    std::ostringstream log;
    host::Host app{clock, {.storageDirectory = "/tmp", .headless = true}, log};
};

using BackKey = HostFixture;

// Listeners hear BACK in the order they were added; one that stops propagation keeps
// the later ones from hearing it, and one that prevents the default keeps the game open.
TEST_F(BackKey, ListenersInOrderWithPreventAndStop) {
    struct Case {
        const char* name;
        bool firstPrevents, firstStops;
        std::vector<int> heard;
        bool quits;
    } cases[] = {
        {"nobody handles it", false, false, {1, 2, 3}, true},
        {"first prevents only", true, false, {1, 2, 3}, false},
        {"first stops only", false, true, {1}, true},
        {"first prevents and stops", true, true, {1}, false},
    };
    for (const Case& c : cases) {
        host::FrameClock clock(60);
        host::Host h(clock, {.storageDirectory = "/tmp", .headless = true}, log);
        std::vector<int> heard;
        h.addKeyDownListener([&](host::KeyboardEvent& e) {
            heard.push_back(1);
            EXPECT_EQ(e.keyCode(), host::backKeyCode);
            if (c.firstPrevents) e.preventDefault();
            if (c.firstStops) e.stopImmediatePropagation();
        });
        h.addKeyDownListener([&](host::KeyboardEvent&) { heard.push_back(2); });
        h.addKeyDownListener([&](host::KeyboardEvent&) { heard.push_back(3); });
        h.keyDown(host::backKeyCode);
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_EQ(h.quitRequested(), c.quits) << c.name;
    }
}

TEST_F(BackKey, OtherKeysHaveNoDefaultAndRemovedListenersAreNotCalled) {
    std::vector<int> heard;
    int second = 0;
    app.addKeyDownListener([&](host::KeyboardEvent&) {
        heard.push_back(1);
        app.removeKeyDownListener(second);  // removed during the dispatch: not called
    });
    second = app.addKeyDownListener([&](host::KeyboardEvent&) { heard.push_back(2); });
    app.keyDown(32);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_FALSE(app.quitRequested());
    // A listener that prevented the default once and then left gives the key back its default.
    const int map = app.addKeyDownListener([](host::KeyboardEvent& e) { e.preventDefault(); });
    app.keyDown(host::backKeyCode);
    EXPECT_FALSE(app.quitRequested());
    app.removeKeyDownListener(map);
    app.keyDown(host::backKeyCode);
    EXPECT_TRUE(app.quitRequested());
}

using Lifecycle = HostFixture;

// Focus loss and minimising both deactivate, but the game hears one deactivate per loss.
TEST_F(Lifecycle, OnlyChangesAreAnnounced) {
    std::vector<std::string> heard;
    app.addEventListener(host::AppEvent::deactivate, [&] { heard.push_back("deactivate"); });
    const int activate = app.addEventListener(host::AppEvent::activate, [&] { heard.push_back("activate"); });
    app.addEventListener(host::AppEvent::exiting, [&] { heard.push_back("exiting"); });
    app.setActive(true);
    app.setActive(false);
    app.setActive(false);
    app.setActive(true);
    app.removeEventListener(activate);
    app.setActive(false);
    app.setActive(true);
    app.exit();
    app.exit();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate", "deactivate", "exiting"}));
}

using Clock = HostFixture;

// Frames between ticks cost the timers nothing: no copy of the timer list per frame. A
// timer made by a tick's listener counts from the next frame.
TEST_F(Clock, FramesBetweenTicksAllocateNothing) {
    auto oneSecond = app.createTimer(1.0);
    std::shared_ptr<host::Timer> madeByTick;
    oneSecond->addTimerListener([&] {
        madeByTick = app.createTimer(1.0 / 60, 1);
        madeByTick->start();
    });
    oneSecond->start();
    app.advanceTimers();
    allocations = 0;
    countAllocations = true;
    for (int i = 0; i < 58; ++i) app.advanceTimers();
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    app.advanceTimers();  // the 60th frame: the tick makes a one-frame timer
    ASSERT_TRUE(madeByTick);
    EXPECT_EQ(madeByTick->currentCount(), 0);
    app.advanceTimers();
    EXPECT_EQ(madeByTick->currentCount(), 1);
}

TEST_F(Clock, TimerAndMillisecondsFollowFrames) {
    auto oneSecond = app.createTimer(1.0);
    auto twice = app.createTimer(0.5, 2);
    int seconds = 0, halves = 0;
    oneSecond->addTimerListener([&] { ++seconds; });
    twice->addTimerListener([&] { ++halves; });
    oneSecond->start();
    twice->start();
    auto frame = [&] {
        app.advanceTimers();
        clock.tick();
    };
    for (int i = 0; i < 59; ++i) frame();
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(halves, 1);
    frame();
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(halves, 2);
    EXPECT_FALSE(twice->running());
    EXPECT_EQ(app.getTimer(), 1000);

    // A stopped timer keeps its progress; a reset one starts its period again.
    for (int i = 0; i < 30; ++i) frame();
    oneSecond->stop();
    for (int i = 0; i < 100; ++i) frame();
    oneSecond->start();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(seconds, 2);
    oneSecond->reset();
    EXPECT_EQ(oneSecond->currentCount(), 0);
    oneSecond->start();
    for (int i = 0; i < 59; ++i) frame();
    EXPECT_EQ(seconds, 2);
    frame();
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(app.getTimer(), 280 * 1000 / 60);  // whole milliseconds, rounded down
}

TEST(Timer, PeriodIsAWholeNumberOfFramesAtLeastOne) {
    struct Case { int fps; double delay; std::int64_t frames; } cases[] = {
        {60, 1.0, 60}, {30, 1.0, 30}, {60, 0.0, 1}, {60, -3, 1}, {60, 0.001, 1}, {24, 0.1, 2},
    };
    for (auto c : cases) {
        EXPECT_EQ(host::Timer(c.fps, c.delay).periodFrames(), c.frames) << c.fps << " " << c.delay;
    }
}

TEST(StorageDirectory, CreatedWhenAbsentAndOverridable) {
    const auto base = std::filesystem::temp_directory_path() / ("qb_storage_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    const auto dir = host::StorageDirectory::resolve(base / "nested" / "save", "owner", "app");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(dir, base / "nested" / "save");
    // A file where the folder should be cannot serve.
    std::ofstream(base / "file") << "x";
    EXPECT_THROW(host::StorageDirectory::resolve(base / "file", "owner", "app"), host::StorageDirectory::Error);
    std::filesystem::remove_all(base);

    // Without an override the per-user folder of the program's names is used (kept away
    // from the real home).
    const auto home = base / "home";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const auto pref = host::StorageDirectory::resolve(std::nullopt, "owner", "app");
    EXPECT_TRUE(std::filesystem::is_directory(pref));
    EXPECT_EQ(std::filesystem::canonical(pref), std::filesystem::canonical(home / "owner" / "app"));
    std::filesystem::remove_all(base);
}

}  // namespace
