// Times the game's start-up, headless, from the call that starts the runner to the first
// frame that shows the main menu (the frame after the menu has taken the splash away), with
// a fresh save each run. Prints `startup_ms=<median>`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Main.hpp"
#include "application/GameScreenClasses.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Platform.hpp"
#include "platform/host/Runner.hpp"
#include "utils/Trace.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One start-up; the time in ms, or a negative value when the menu never showed.
double startOnce(const fs::path& assets, const fs::path& storage) {
    fs::remove_all(storage);
    const std::string assetArg = assets.string(), storageArg = storage.string();
    const char* argv[] = {"bench_startup", "--headless", "--seed", "7", "--frames", "600", "--assets", assetArg.c_str(),
                          "--storage", storageArg.c_str(), "--log", "/dev/null"};
    std::shared_ptr<Main> game;
    double ms = -1;
    const auto begin = Clock::now();
    host::Runner::run(int(std::size(argv)), argv, Main::program(), [&](host::Platform& platform) {
        Trace::setSink([](const std::string&) {});
        game = std::make_shared<Main>(platform, GameScreenClasses::standard());
        platform.overlay->addChild(game);
        platform.stage->addEventListener("enterFrame", [&game, &ms, &platform, begin](display::Event&) {
            if (ms < 0 && game->splashRemoved()) {
                ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
                platform.host.requestQuit();
            }
        });
    });
    game.reset();
    Trace::setSink({});
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 9;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_startup [--runs N]\n");
        return 2;
    }
    const fs::path assets = fs::path(argv[0]).parent_path() / "assets";
    const fs::path storage = fs::temp_directory_path() / "quenbrook-bench-startup";
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const double run = startOnce(assets, storage);
        if (run < 0) {
            std::fprintf(stderr, "bench_startup: the main menu never showed\n");
            return 1;
        }
        ms.push_back(run);
    }
    fs::remove_all(storage);
    std::sort(ms.begin(), ms.end());
    std::printf("startup_ms=%.1f\n", ms[ms.size() / 2]);
    return 0;
}
