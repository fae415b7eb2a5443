/*
 * Walks the asset tree once, at construction, and sorts what it finds into three sets that answer
 * later requests without reading the disk again. Paths are stored relative to the root, so they
 * compare directly with names in the sources. Picture names from different descriptors share one
 * set, so a match does not tell which atlas holds the picture.
 */
#include "tests/assetnames/TreeIndex.hpp"

#include <algorithm>

#include "tests/assets/AssetTree.hpp"

namespace assetnames {

TreeIndex::TreeIndex(const std::filesystem::path& root) {
    // A missing root leaves the sets empty, so has() answers false instead of the iterator
    // throwing.
    if (!std::filesystem::is_directory(root)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        if (entry.is_directory()) {
            folders_.insert(relative);
            continue;
        }
        files_.insert(relative);
        if (entry.path().extension() != ".xml") continue;
        if (const auto descriptor = assettest::AssetTree::parseDescriptor(entry.path()))
            for (const auto& subTexture : descriptor->subTextures) pictures_.insert(subTexture.first);
    }
}

bool TreeIndex::anyFile(const std::string& pattern) const {
    return std::any_of(files_.begin(), files_.end(), [&](const std::string& f) { return matches(pattern, f); });
}

bool TreeIndex::has(const Request& request) const {
    const std::string& name = request.name;
    switch (request.kind) {
        case Kind::Path:
            return files_.count(name) > 0;
        case Kind::PathPattern:
            return anyFile(name);
        case Kind::Stem:
            // The stem "a/b" needs both "a/b.atfsoli" and "a/b.xml", unless "a/b" is a folder.
            return (files_.count(name + ".atfsoli") && files_.count(name + ".xml")) || folders_.count(name);
        case Kind::Picture:
            return std::any_of(pictures_.begin(), pictures_.end(), [&](const std::string& p) { return matches(name, p); });
        case Kind::PicturePrefix: {
            // Names sharing a prefix sort together from this point on, so checking the first one
            // is enough.
            const auto next = pictures_.lower_bound(name);
            return next != pictures_.end() && next->starts_with(name);
        }
    }
    return false;
}

}  // namespace assetnames
