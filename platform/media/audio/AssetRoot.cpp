#include "platform/media/audio/AssetRoot.hpp"

namespace media {

// Joins a relative path onto the root, or returns nothing when the path is empty, rooted or has a
// ".." part anywhere.
std::optional<std::filesystem::path> AssetRoot::resolve(std::string_view relative) const {
    std::filesystem::path rel{std::string(relative)};
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

}  // namespace media
