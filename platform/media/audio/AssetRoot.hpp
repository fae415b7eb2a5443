#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace media {

// The fixed folder that sound paths are read from. Paths are relative to it; an absolute
// path or one that climbs out with ".." is refused, so no path can reach outside the tree.
class AssetRoot {
public:
    explicit AssetRoot(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::filesystem::path> resolve(std::string_view relative) const;
    const std::filesystem::path& path() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace media
