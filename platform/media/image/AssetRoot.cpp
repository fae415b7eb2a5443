/*
 * Maps asset names to paths under one folder and reads the files whole. A name is checked first as
 * text, for absolute or climbing forms, then on disk with links followed, against the folder the
 * constructor stored. read goes through resolve, so a refused name is never opened.
 */
#include "platform/media/image/AssetRoot.hpp"

#include <cerrno>
#include <system_error>
#include <fstream>
#include <iterator>

namespace media {

namespace {

// Splits at both kinds of slash and compares whole components: "a/../b" yields "..", and is
// refused, while "a..b" is one component and passes.
bool climbsOut(std::string_view relative) {
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// Whether `path` lies inside `folder` (both absolute and normalised).
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator of the folder
        // Comparing components rather than characters keeps /data/assets2 from counting as inside
        // /data/assets.
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace

AssetRoot::AssetRoot(std::filesystem::path directory) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(directory, ec);
    // Links in the folder's own path are resolved here because resolve compares it with link-free
    // paths; otherwise ordinary assets could look as if they lay outside.
    auto canonical = std::filesystem::weakly_canonical(ec ? directory : absolute, ec);
    directory_ = ec ? absolute.lexically_normal() : canonical;
}

std::optional<std::filesystem::path> AssetRoot::resolve(std::string_view relative, std::string& error) const {
    const std::string name(relative);
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\' ||
        relative.find('\0') != std::string_view::npos || climbsOut(relative)) {
        error = "refused asset path '" + name + "': not a path inside the asset folder";
        return std::nullopt;
    }
    std::filesystem::path full = directory_ / std::filesystem::path(name);
    std::error_code ec;
    auto real = std::filesystem::weakly_canonical(full, ec);
    if (!ec && !inside(real, directory_)) {
        error = "refused asset path '" + name + "': it leads outside the asset folder";
        return std::nullopt;
    }
    // The file need not exist: weakly_canonical accepts a missing tail, so an absent asset shows
    // up when it is opened.
    return full;
}

bool AssetRoot::read(std::string_view relative, std::vector<std::uint8_t>& bytes, std::string& error) const {
    auto path = resolve(relative, error);
    if (!path) return false;
    std::error_code ec;
    // On some platforms a stream opens on a folder without complaint, so folders are turned away
    // first.
    if (std::filesystem::is_directory(*path, ec)) {
        error = "cannot read '" + std::string(relative) + "': it is a folder";
        return false;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + std::string(relative) + "': " + std::generic_category().message(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read '" + std::string(relative) + "': input/output error";
        return false;
    }
    return true;
}

}  // namespace media
