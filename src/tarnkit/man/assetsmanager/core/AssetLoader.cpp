/*
 * Starts reading an item's picture on construction and passes the result on, paired with a copy of
 * that item.
 */
#include "tarnkit/man/assetsmanager/core/AssetLoader.hpp"

#include <utility>

#include "platform/media/image/ImageLoader.hpp"

// picture_ relies on being declared after images_ and assetItem_, which its initialiser reads.
AssetLoader::AssetLoader(media::ImageLoader& images, AssetItem item)
    : images_(images), assetItem_(std::move(item)), picture_(images_.startPicture(assetItem_.source)) {}

void AssetLoader::load(Loaded onLoaded, Failed onError) {
    images_.deliver(
        picture_,
        [item = assetItem_, onLoaded = std::move(onLoaded)](std::shared_ptr<display::Bitmap> picture) {
            onLoaded(item, std::move(picture));
        },
        [item = assetItem_, onError = std::move(onError)](const std::string& error) { onError(item, error); });
}

void AssetLoader::cancel() { picture_->cancel(); }
