#pragma once
// What the play benches share: the game's own start-up, headless, on a fresh save, and the
// figures they print.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Main.hpp"
#include "application/GameScreenClasses.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Platform.hpp"
#include "platform/host/Runner.hpp"
#include "utils/Trace.hpp"

namespace bench {

inline double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A figure of this process's memory from /proc/self/status ("VmHWM:", "VmRSS:"), in MB.
inline double statusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
    }
    return -1;
}

// The peak resident memory of this process so far.
inline double peakRssMb() { return statusMb("VmHWM:"); }
// The resident memory of this process now.
inline double rssMb() { return statusMb("VmRSS:"); }

// One run of the game, seed 7, its log and trace discarded, on a save of its own at
// `storage` (removed before and after). The driver's `step(Main&, host::Platform&)` runs
// after the game's own pass of every frame; `release()` after the run, before the game
// goes, so the driver lets go of the game's objects first. The driver quits the run.
template <class Driver>
void playHeadless(const char* program, const std::filesystem::path& assets, const std::filesystem::path& storage,
                  Driver& driver, int frames = 20000) {
    std::filesystem::remove_all(storage);
    const std::string frameArg = std::to_string(frames), assetArg = assets.string(), storageArg = storage.string();
    const char* args[] = {program,           "--headless", "--seed",           "7",   "--frames",
                          frameArg.c_str(),  "--assets",   assetArg.c_str(),   "--storage",
                          storageArg.c_str(), "--log",      "/dev/null"};
    std::shared_ptr<Main> game;
    host::Runner::run(int(std::size(args)), args, Main::program(), [&](host::Platform& platform) {
        Trace::setSink([](const std::string&) {});
        game = std::make_shared<Main>(platform, GameScreenClasses::standard());
        platform.overlay->addChild(game);
        platform.stage->addEventListener("enterFrame", [&](display::Event&) { driver.step(*game, platform); });
    });
    driver.release();
    game.reset();
    Trace::setSink({});
    std::filesystem::remove_all(storage);
}

}  // namespace bench
