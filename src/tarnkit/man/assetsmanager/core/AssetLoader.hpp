#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "tarnkit/man/assetsmanager/assetitem/AssetItem.hpp"

namespace media {
class ImageLoader;
}

// Reads the picture of one asset item and hands it back with the item, so the completion
// knows which item the picture belongs to. The result arrives on a later frame.
class AssetLoader {
public:
    using Loaded = std::function<void(const AssetItem& item, std::shared_ptr<display::Bitmap> picture)>;
    using Failed = std::function<void(const AssetItem& item, const std::string& error)>;

    AssetLoader(media::ImageLoader& images, AssetItem item);

    const AssetItem& assetItem() const { return assetItem_; }
    void load(Loaded onLoaded, Failed onError);

private:
    media::ImageLoader& images_;
    AssetItem assetItem_;
};
