// The arcade, headless, on the game's own start-up (a returning player: no tutorial):
// - arcade_frame_us: one pass of the layer's loop at the schedule's busiest stage (the one
//   with the most characters at once), logic only, with a tongue always out (median);
// - arcade_rss_mb: the run's peak resident memory.
// The game reaches that stage as play does: the stage before it is made current and the
// score the schedule sees passes its limit, so the schedule ends it and the layer builds
// the busiest stage once the last characters have left.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "bench/common/HeadlessGame.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/arcade/core/display/IArcadeGameScreen.hpp"
#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/level/ArcadeLevel1.hpp"
#include "game/arcade/level/stage/StageStoryManager.hpp"
#include "platform/display/TouchEvent.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "sendState.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWarmUpFrames = 1500;  // longer than the longest first wait of the stage's kinds
constexpr int kMeasuredPasses = 5000;
constexpr int kArrivalFrames = 3000;  // the most the last stage's characters take to leave

int charactersOf(const StoryStage& stage) {
    return stage.afly01.count + stage.aGoldFly.count + stage.afly02.count + stage.afly03.count + stage.afly04.count +
           stage.arcadeHunter01.count;
}

// The stage with the most characters at once; the first of equals.
int busiestStage() {
    const auto& table = StageStoryManager::table();
    int busiest = 0;
    for (int i = 1; i < int(table.size()); ++i) {
        if (charactersOf(table[std::size_t(i)]) > charactersOf(table[std::size_t(busiest)])) busiest = i;
    }
    return busiest;
}

std::shared_ptr<ArcadeLevel1> currentArcade() {
    auto* root = ApplicationRoot::instance();
    if (!root || !root->currentGameScreen) return nullptr;
    auto* arcade = dynamic_cast<IArcadeGameScreen*>(root->currentGameScreen.get());
    auto level = arcade ? std::dynamic_pointer_cast<ArcadeLevel1>(arcade->getLevelLayer()) : nullptr;
    return level && level->storyMan ? level : nullptr;
}

struct Driver {
    enum class Phase { Menu, Loading, Arriving, WarmUp, Done } phase = Phase::Menu;
    int stage = busiestStage();
    int frames = 0;
    double frameUs = -1;
    double characters = 0;  // on the scene during the measured passes, on average
    int tongueOut = 0;      // measured passes that end with the tongue out (none while the frog is stunned)
    std::shared_ptr<ArcadeLevel1> level;
    std::shared_ptr<IArcadePlayMenu> hud;

    // A tap above the head line, as a finger lifted there: the tongue goes straight at it.
    void shootIfHome(display::Stage& screen) {
        if (level->shoted) return;
        const auto at = level->localToGlobal(
            {double(Math2::randomIntRange(100, 1036)), double(Math2::randomIntRange(80, 400))});
        screen.processTouch(0, display::TouchPhase::Began, at.x, at.y);
        screen.processTouch(0, display::TouchPhase::Ended, at.x, at.y);
    }

    // A player with lives to spare: the game never ends under the bench.
    void keepLives() {
        if (hud->lifeCount() < 3) hud->lifeCount(9);
    }

    void endStageBefore() {
        if (stage == 0) return;
        const StoryStage& before = level->storyMan->getStoryStage(stage - 1);
        hud->score(hud->score() + before.stop + 1);
        level->storyMan->score(hud->score());
    }

    void measurePasses(display::Stage& screen) {
        std::vector<double> us;
        us.reserve(kMeasuredPasses);
        for (int i = 0; i < kMeasuredPasses; ++i) {
            shootIfHome(screen);
            keepLives();
            characters += double(level->hunts.size() + level->hunters.size()) / kMeasuredPasses;
            const auto begin = Clock::now();
            level->loop();
            if (level->shoted) ++tongueOut;
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        }
        frameUs = bench::median(us);
    }

    void step(Main& game, host::Platform& platform) {
        switch (phase) {
            case Phase::Menu:
                if (game.splashRemoved()) {
                    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstArcadeTuto = 0;
                    sendState(GameStates::PLAY_ARCADE);
                    phase = Phase::Loading;
                }
                break;
            case Phase::Loading:
                if ((level = currentArcade())) {
                    hud = level->playMenu.lock();
                    if (!hud) return quit(platform);
                    endStageBefore();
                    phase = Phase::Arriving;
                    frames = 0;
                }
                break;
            case Phase::Arriving:
                keepLives();
                if (level->storyMan->currentStageIndex == stage && level->inStoryIndex == stage) {
                    phase = Phase::WarmUp;
                    frames = 0;
                } else if (++frames > kArrivalFrames) {
                    quit(platform);
                }
                break;
            case Phase::WarmUp:
                shootIfHome(*platform.stage);
                keepLives();
                if (++frames >= kWarmUpFrames) {
                    measurePasses(*platform.stage);
                    phase = Phase::Done;
                    quit(platform);
                }
                break;
            case Phase::Done:
                break;
        }
    }

    void quit(host::Platform& platform) { platform.host.requestQuit(); }

    void release() {
        level.reset();
        hud.reset();
    }
};

}  // namespace

int main(int, char** argv) {
    Driver driver;
    const fs::path assets = fs::path(argv[0]).parent_path() / "assets";
    const fs::path storage = fs::temp_directory_path() / "quenbrook-bench-arcade";
    bench::playHeadless("bench_arcade", assets, storage, driver);
    if (driver.phase != Driver::Phase::Done) {
        std::fprintf(stderr, "bench_arcade: the arcade never reached stage %d\n", driver.stage);
        return 1;
    }
    std::fprintf(stderr, "bench_arcade: stage %d, %.1f characters on the scene, the tongue out in %d%% of the passes\n",
                 driver.stage, driver.characters, driver.tongueOut * 100 / kMeasuredPasses);
    std::printf("arcade_frame_us=%.1f\n", driver.frameUs);
    std::printf("arcade_rss_mb=%.1f\n", bench::peakRssMb());
    return 0;
}
