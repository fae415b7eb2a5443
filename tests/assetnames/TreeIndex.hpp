#pragma once
// The generated asset tree as the name check sees it: its files and folders, and the
// picture names of every atlas descriptor in it.
#include <filesystem>
#include <set>
#include <string>

#include "tests/assetnames/SourceScanner.hpp"

namespace assetnames {

class TreeIndex {
public:
    explicit TreeIndex(const std::filesystem::path& root);

    // True when the tree holds what the request asks for.
    bool has(const Request& request) const;

    std::size_t fileCount() const { return files_.size(); }
    std::size_t pictureCount() const { return pictures_.size(); }

private:
    bool anyFile(const std::string& pattern) const;

    std::set<std::string> files_;    // relative to the root, with '/'
    std::set<std::string> folders_;
    std::set<std::string> pictures_;  // SubTexture names of all descriptors
};

}  // namespace assetnames
