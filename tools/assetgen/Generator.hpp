#pragma once
// Runs the catalogue: writes the asset tree, the reviewer's contact sheets, or the source of the
// built-in table, spreading the files over worker threads.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class Generator {
public:
    void writeTree(const std::filesystem::path& root) const;
    void writeSheets(const std::filesystem::path& dir) const;
    void writeBuiltinSource(const std::filesystem::path& file) const;

    // Every built-in item by name, in name order.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> builtinItems() const;

private:
    static void runParallel(const std::vector<std::function<void()>>& jobs);
};

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace assetgen
