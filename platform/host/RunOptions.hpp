#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace host {

// What the command line asked of a run.
struct RunOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::uint64_t> frames;  // stop after this many frames
    std::optional<std::uint64_t> seed;  // none: drawn from the system's entropy at launch
    std::optional<std::filesystem::path> storage;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;  // the last frame, saved at the end
    std::optional<std::filesystem::path> log;
    int width = 1136;
    int height = 768;
};

}  // namespace host
