// Times one save (the UPDATE of row 1 with the encoded progress tree) with every part of
// the story completed, the largest tree the game writes. Prints `save_ms=<median>`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "runtime/eng/PartCompletion.hpp"
#include "segment/GSegment.hpp"
#include "utils/Trace.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    int runs = 200;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_save [--runs N]\n");
        return 2;
    }
    Trace::setSink([](const std::string&) {});
    const fs::path storage = fs::temp_directory_path() / "quenbrook-bench-save";
    fs::remove_all(storage);
    fs::create_directories(storage);

    KLG::registerProxy("mapxy", std::make_shared<MapProxy>());
    auto account = std::make_shared<AccountProxy>(storage);
    KLG::registerProxy("accntprx", account);
    auto map = KLG::getProxy<MapProxy>("mapxy");
    // Won in order, as the game wins them: each win opens the next part.
    for (int level = 0; level < int(map->data().gameMapLevelData.size()); ++level) {
        for (int part = 0; part < int(map->data().gameMapLevelData[level].parts.size()); ++part) {
            PartCompletion(*map, *account).complete({level, part}, 1000 + level * 100 + part);
        }
    }

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        bool saved = false;
        const auto start = std::chrono::steady_clock::now();
        account->saveGame([&saved] { saved = true; });
        const auto end = std::chrono::steady_clock::now();
        if (!saved) {
            std::fprintf(stderr, "bench_save: the save did not take\n");
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("save_ms=%.3f\n", ms[ms.size() / 2]);
    GSegment::proxsies.clear();
    fs::remove_all(storage);
    return 0;
}
