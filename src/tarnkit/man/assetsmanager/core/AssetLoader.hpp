#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "tarnkit/man/assetsmanager/assetitem/AssetItem.hpp"

namespace media {
class ImageLoader;
class PendingFile;
}  // namespace media

// Reads the picture of one asset item and hands it back with the item, so the completion
// knows which item the picture belongs to. The picture starts being read and decoded on a
// worker when the loader is made; load() asks for its result, which arrives at a gap
// between frames once it is decoded.
class AssetLoader {
public:
    using Loaded = std::function<void(const AssetItem& item, std::shared_ptr<display::Bitmap> picture)>;
    using Failed = std::function<void(const AssetItem& item, const std::string& error)>;

    AssetLoader(media::ImageLoader& images, AssetItem item);

    const AssetItem& assetItem() const { return assetItem_; }
    void load(Loaded onLoaded, Failed onError);
    // The picture is not wanted any more: a worker that has not started on it skips it.
    void cancel();

private:
    media::ImageLoader& images_;
    AssetItem assetItem_;
    std::shared_ptr<media::PendingFile> picture_;
};
