#include <gtest/gtest.h>

#include <string>
#include <vector>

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
