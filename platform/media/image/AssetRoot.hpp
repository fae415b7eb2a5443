#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media {

// The fixed folder the asset tree is read from. Assets are named by paths relative to it
// ("gmbgf10/chars/frogmp.atfsoli"); an absolute path or one that climbs out of the folder
// (a ".." component, or a link that leads outside) is refused, so no name can make the
// game read a file elsewhere.
class AssetRoot {
public:
    explicit AssetRoot(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return directory_; }

    // The file's place on disk, or nothing with `error` naming the refused path.
    std::optional<std::filesystem::path> resolve(std::string_view relative, std::string& error) const;

    // The whole file; false with `error` naming the file when it is refused or unreadable.
    bool read(std::string_view relative, std::vector<std::uint8_t>& bytes, std::string& error) const;

private:
    std::filesystem::path directory_;  // absolute and normalised
};

}  // namespace media
