#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Juggler.hpp"

namespace {

// Records its ticks; can run an action on its next tick.
class Probe : public tween::Animatable {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void advanceTime(double) override {
        log_.push_back(name_);
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
    void leave() { removeFromJuggler(); }
    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

}  // namespace

TEST(Juggler, HoldsAnObjectOnceAndRemovesIt) {
    std::vector<std::string> log;
    tween::Juggler juggler;
    auto a = std::make_shared<Probe>("a", log);
    juggler.add(a);
    juggler.add(a);
    juggler.add(nullptr);
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(juggler.contains(a));
    EXPECT_EQ(a->juggler(), &juggler);
    juggler.remove(a);
    EXPECT_FALSE(juggler.contains(a));
    EXPECT_EQ(a->juggler(), nullptr);
    juggler.advanceTime(0.1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.2);
}

TEST(Juggler, ChangesDuringATickAreSafe) {
    std::vector<std::string> log;
    tween::Juggler juggler;
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log);
    auto c = std::make_shared<Probe>("c", log);
    auto d = std::make_shared<Probe>("d", log);
    auto late = std::make_shared<Probe>("late", log);
    for (auto& p : {a, b, c, d}) juggler.add(p);
    std::weak_ptr<Probe> watchC = c;
    a->action = [&] {
        juggler.remove(c);  // later in the list: blanked, never ticks
        c.reset();
        juggler.add(late);  // starts on the next tick
    };
    b->action = [&] { b->leave(); };  // removes itself while it runs
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_TRUE(watchC.expired());
    log.clear();
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "late"}));
    // Removing an earlier one during the tick.
    log.clear();
    d->action = [&] { juggler.remove(a); };
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "late", "d", "late"}));
}

TEST(Juggler, PurgeEmptiesItEvenDuringATick) {
    std::vector<std::string> log;
    tween::Juggler juggler;
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log);
    juggler.add(a);
    juggler.add(b);
    a->action = [&] { juggler.purge(); };
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(juggler.contains(b));
}

TEST(DelayedCall, RunsOnceWhenItsTimeHasPassed) {
    tween::Juggler juggler;
    int calls = 0;
    auto call = juggler.delayedCall(0.25, [&] { ++calls; });
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.1);
    EXPECT_EQ(calls, 0);
    juggler.advanceTime(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(juggler.contains(call));
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 1);
}

TEST(Juggler, ObjectsOutliveTheirJuggler) {
    std::vector<std::string> log;
    auto a = std::make_shared<Probe>("a", log);
    {
        tween::Juggler juggler;
        juggler.add(a);
    }
    EXPECT_EQ(a->juggler(), nullptr);
    a->leave();  // harmless
}

// Game time is summed frame by frame, and sums of 1/fps fall just short of whole seconds
// (sixty steps of 1/60 make 0.9999999999999999). Whatever is timed in seconds still ends
// on the frame its duration names: a 0.5 s tween at 60 fps ends on frame 30, not 31.
TEST(Juggler, RunsOfWholeFramesEndOnTheirLastFrame) {
    struct Case {
        int fps;
        double seconds;
    } cases[] = {{60, 0.5}, {60, 1}, {60, 0.4}, {60, 0.2}, {60, 2}, {30, 0.5}, {30, 1},  {30, 0.4},
                 {24, 1},   {25, 0.5}, {25, 0.4}, {50, 0.2}, {120, 1}, {120, 0.2}, {120, 2}};
    for (const Case& c : cases) {
        const int frames = int(std::lround(c.seconds * c.fps));
        tween::Juggler juggler;
        auto target = std::make_shared<display::Sprite>();
        int tweenDone = 0, callDone = 0, clipDone = 0, frame = 0;
        juggler.tween(target, c.seconds, {{tween::Tween::Property::X, 100}})->onComplete([&] { tweenDone = frame; });
        juggler.delayedCall(c.seconds, [&] { callDone = frame; });
        // Ten frames of a clip that lasts the same time.
        auto clip = std::make_shared<display::MovieClip>(
            std::vector<std::shared_ptr<display::Texture>>(10, display::Texture::empty(4, 4)), 10 / c.seconds);
        clip->setLoop(false);
        clip->addEventListener("complete", [&](display::Event&) { clipDone = frame; });
        juggler.add(clip);
        for (frame = 1; frame <= frames + 2; ++frame) juggler.advanceTime(1.0 / c.fps);
        EXPECT_EQ(tweenDone, frames) << c.fps << " fps, " << c.seconds << " s";
        EXPECT_EQ(callDone, frames) << c.fps << " fps, " << c.seconds << " s";
        EXPECT_EQ(clipDone, frames) << c.fps << " fps, " << c.seconds << " s";
        EXPECT_DOUBLE_EQ(target->x(), 100);
        EXPECT_EQ(clip->currentFrame(), 9);
    }
}

// A looping clip starts over at its first frame when a pass ends on a frame boundary.
TEST(Juggler, ALoopingClipStartsOverOnTime) {
    tween::Juggler juggler;
    auto clip = std::make_shared<display::MovieClip>(
        std::vector<std::shared_ptr<display::Texture>>(3, display::Texture::empty(4, 4)), 20);  // 0.15 s a pass
    std::vector<int> frames;
    int completes = 0;
    clip->addEventListener("complete", [&](display::Event&) { ++completes; });
    juggler.add(clip);
    for (int f = 0; f < 18; ++f) {
        juggler.advanceTime(1.0 / 60);
        frames.push_back(clip->currentFrame());
    }
    // Three game frames per clip frame: a pass is nine game frames.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 0}));
    EXPECT_EQ(completes, 2);
}
