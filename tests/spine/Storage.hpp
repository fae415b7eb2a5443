#pragma once
#include <filesystem>

namespace spinetest {

// A fresh storage folder, removed afterwards unless kept for a second run.
struct Storage {
    Storage();
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    std::filesystem::path path;
};

}  // namespace spinetest
