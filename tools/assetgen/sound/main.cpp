// soundgen: synthesises every sound file of the game into an asset folder.
//   soundgen ASSET_DIR
#include <algorithm>
#include <exception>
#include <iostream>
#include <thread>

#include "tools/assetgen/sound/SoundGenerator.hpp"
#include "tools/assetgen/sound/SoundRecipes.hpp"

namespace {
constexpr unsigned kMaxThreads = 6;  // the build machine is shared
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen ASSET_DIR\n";
        return 2;
    }
    try {
        const unsigned threads = std::min(kMaxThreads, std::max(1u, std::thread::hardware_concurrency()));
        const auto& recipes = soundgen::SoundRecipes::all();
        soundgen::SoundGenerator::writeAll(argv[1], recipes, threads);
        std::cout << "soundgen: " << recipes.size() << " sounds written to " << argv[1] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
