/*
 * Turns recipes into encoded MP3 files. A recipe is rendered and encoded in memory, and only then
 * is its file written under a temporary name and renamed. For a whole set, worker threads share
 * one sorted list and take their next index from an atomic counter.
 */
#include "tools/assetgen/sound/SoundGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tools/assetgen/sound/Mp3Encoder.hpp"
#include "tools/assetgen/sound/Renderer.hpp"

namespace soundgen {

namespace {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

}  // namespace

std::vector<std::uint8_t> SoundGenerator::generate(const Recipe& recipe) {
    return Mp3Encoder::encode(Renderer::render(recipe), recipe.kbps);
}

void SoundGenerator::writeAll(const std::filesystem::path& assetDir, const std::vector<Recipe>& recipes, unsigned threads) {
    // Longest recipes first, so that the slow loops do not start last.
    std::vector<const Recipe*> order;
    for (const Recipe& r : recipes) order.push_back(&r);
    // A stereo second counts as two mono ones: a 30 s stereo pond weighs 60, a 1.2 s mono flight
    // 1.2.
    std::stable_sort(order.begin(), order.end(), [](const Recipe* a, const Recipe* b) {
        return a->seconds * a->channels > b->seconds * b->channels;
    });
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        // The counter gives an index to one thread only. With 3 recipes and 2 threads it ends at
        // 5, as each thread overshoots once.
        for (std::size_t i = next++; i < order.size(); i = next++) {
            try {
                writeFile(assetDir / order[i]->path, generate(*order[i]));
            } catch (...) {
                // An exception leaving a thread would end the program, so it is kept here and the
                // remaining recipes still get their turn.
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace soundgen
