#pragma once
#include <memory>
#include <vector>

#include "tarnkit/man/assetsmanager/cache/AssetGroupCache.hpp"

// The asset manager's store: loaded groups in the order their loads completed, which is
// the order lookups search them in.
struct AssetsCacheDATA {
    std::vector<std::shared_ptr<AssetGroupCache>> groupCache;
};
