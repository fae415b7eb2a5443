// Long random play on every target (kBuiltChapters, and the arcade), each on its own save
// where its part is open. In CI: a few thousand frames of the arcade and of one part of
// each chapter, side by side. scripts/monkey sets QB_MONKEY_ALL=1 (every part) and
// QB_MONKEY_FRAMES (frames per target) and adds up the lines the runs print.
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/SavedProgress.hpp"
#include "tests/monkey/MonkeyRun.hpp"

namespace {

using monkey::Target;

std::uint64_t framesPerTarget() {
    const char* frames = std::getenv("QB_MONKEY_FRAMES");
    return frames ? std::strtoull(frames, nullptr, 10) : 3000;
}

class Monkey : public e2e::Game, public ::testing::WithParamInterface<Target> {};

TEST_P(Monkey, RandomPlayOnTheTargetLogsNoFaultAndNeverHangs) {
    const Target target = GetParam();
    ASSERT_EQ(play("2 quit\n").status, 0);
    if (!target.arcade()) {
        const std::string hex = e2e::progress::encodedHex(dir, e2e::progress::storyUpTo(target.chapter, target.part));
        ASSERT_FALSE(hex.empty());
        sql("UPDATE usermapdata SET mapdata = x'" + hex + "' WHERE id = 1");
    }
    const std::uint64_t frames = framesPerTarget();
    monkey::MonkeyRun run(dir, storage, {target}, frames,
                          1000 + std::uint64_t(target.chapter + 1) * 100 + std::uint64_t(target.part), {568, 384});
    const monkey::Figures figures = run.play(frames, frames > 6000 ? 6000 : 0);
    for (const std::string& e : figures.errors) ADD_FAILURE() << e;
    EXPECT_GE(figures.entries, 1) << target.name() << " was never reached: " << figures.lastMiss;
    EXPECT_GE(figures.frames, frames);
    std::printf("monkey target=%s frames=%llu sessions=%d entries=%d errors=%zu slowest_frame_ms=%.1f\n",
                target.name().c_str(), static_cast<unsigned long long>(figures.frames), figures.sessions,
                figures.entries, figures.errors.size(), figures.slowestFrame * 1000);
}

INSTANTIATE_TEST_SUITE_P(Targets, Monkey, ::testing::ValuesIn(monkey::targets(std::getenv("QB_MONKEY_ALL") != nullptr)),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
