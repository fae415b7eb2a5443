#pragma once
#include <string>
#include <utility>

// One file of an asset group. `source` is its path under the asset folder and the key its
// texture or atlas is stored and looked up under.
struct AssetItem {
    std::string source;

    AssetItem() = default;
    explicit AssetItem(std::string source) : source(std::move(source)) {}
};
