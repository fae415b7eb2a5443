/*
 * Loads one asset group as a chain of callbacks that fills a cache and then hands itself back to
 * the manager. start() requests every file at once, then loadTextures() and loadAtlases() wait for
 * one file at a time, each completion handler removing its item and calling the step again. The
 * group's lists are consumed from the back while the file queues are consumed from the front, so
 * both must shrink together. The chain ends in the manager's onLoaderComplete() or, through
 * onError(), in onLoaderFailed().
 */
#include "tarnkit/man/assetsmanager/assetsman/ResourceGroupLoader.hpp"

#include <functional>
#include <string_view>
#include <utility>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "platform/media/image/PendingFile.hpp"
#include "platform/xml/ParseError.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/assetsmanager/core/AssetLoader.hpp"
#include "utils/Trace.hpp"

ResourceGroupLoader::ResourceGroupLoader(TKAssetsManager& manager) : manager_(manager) {}

// A file's completion reaches the loader only while it still loads its group: one that
// was disposed (or dropped with its manager) hears nothing more.
template <class Handler>
auto ResourceGroupLoader::whileAlive(Handler handler) {
    // The weak pointer lets a waiting completion outlive the loader without keeping it. Once
    // locked, it holds the loader until the handler returns, even if the manager drops its own
    // reference meanwhile. std::invoke accepts both the member functions and the plain function
    // passed in here.
    return [self = weak_from_this(), handler = std::move(handler)](auto&&... args) {
        auto loader = self.lock();
        if (loader && loader->assetGroup_) std::invoke(handler, loader.get(), std::forward<decltype(args)>(args)...);
    };
}

// Serves one load per loader. A group with no items runs through both steps and completes before
// this returns.
void ResourceGroupLoader::start(std::shared_ptr<TKAssetsGroup> assetGroup, CallBackParamVO::Call onLoadGroupCall,
                                std::vector<std::any> onLoadParams) {
    assetGroup_ = std::move(assetGroup);
    onLoadGroupCall_ = std::move(onLoadGroupCall);
    onLoadParams_ = std::move(onLoadParams);
    name_ = assetGroup_->name;
    // Made before any file arrives, because the manager matches groups still loading by the name
    // and type in their cache.
    cache_ = std::make_shared<AssetGroupCache>(name_, assetGroup_->type);
    mode_ = MODE_TEXTURES;
    // With three textures this is 2, so the last one in the list comes first.
    currentTextureIndex_ = int(assetGroup_->textures.size()) - 1;
    requestFiles();
    loadTextures();
}

void ResourceGroupLoader::requestFiles() {
    media::ImageLoader& images = manager_.images();
    // Walking backwards puts the last item at the front of the queue, matching the order in which
    // the lists are consumed.
    for (auto item = assetGroup_->textures.rbegin(); item != assetGroup_->textures.rend(); ++item) {
        textureFiles_.emplace_back(images, *item);
    }
    for (auto item = assetGroup_->textureAtlases.rbegin(); item != assetGroup_->textureAtlases.rend(); ++item) {
        atlasFiles_.push_back(AtlasFiles{AssetLoader(images, *item), images.startRead(item->xmlSource)});
    }
}

void ResourceGroupLoader::loadTextures() {
    if (currentTextureIndex_ < 0) {
        mode_ = MODE_ATLASES;
        currentAtlasIndex_ = int(assetGroup_->textureAtlases.size()) - 1;
        loadAtlases();
        return;
    }
    textureFiles_.front().load(whileAlive(&ResourceGroupLoader::onTextureLoaded),
                               whileAlive(&ResourceGroupLoader::onFileFailed));
}

void ResourceGroupLoader::onTextureLoaded(const AssetItem& item, std::shared_ptr<display::Bitmap> picture) {
    // A source listed twice keeps the picture loaded last, which is the item nearer the start of
    // the list.
    cache_->textureCache[item.source] = display::Texture::fromBitmap(std::move(picture), item.source);
    Trace::line("Loaded Texture assets item :" + item.source);
    // List, queue and index move together; if one lagged, the next picture would be paired with
    // the wrong item.
    assetGroup_->textures.pop_back();
    textureFiles_.pop_front();
    --currentTextureIndex_;
    loadTextures();
}

void ResourceGroupLoader::loadAtlases() {
    if (currentAtlasIndex_ < 0) {
        // shared_from_this() gives the manager a reference of its own, so the loader survives
        // being removed from the list of loaders.
        manager_.onLoaderComplete(shared_from_this());
        return;
    }
    atlasFiles_.front().picture.load(
        whileAlive(+[](ResourceGroupLoader* self, const AssetItem&, std::shared_ptr<display::Bitmap> picture) {
            self->onAtlasPictureLoaded(std::move(picture));
        }),
        whileAlive(&ResourceGroupLoader::onFileFailed));
}

void ResourceGroupLoader::onAtlasPictureLoaded(std::shared_ptr<display::Bitmap> picture) {
    // Only this picture is held while its descriptor is read.
    cacheAtlasBmd_ = std::move(picture);
    // The picture and the descriptor were requested together, so the descriptor may already be in;
    // waiting on it here still keeps the picture first.
    manager_.frames().postAfter(atlasFiles_.front().descriptor, whileAlive(&ResourceGroupLoader::onAtlasDescriptorRead));
}

void ResourceGroupLoader::onAtlasDescriptorRead() {
    // This index is the back of the list and belongs to the front of atlasFiles_: with three
    // atlases, index 2 goes with the first queued pair.
    const TextureAtlasAssetItem& item = assetGroup_->textureAtlases[std::size_t(currentAtlasIndex_)];
    const media::PendingFile& descriptor = *atlasFiles_.front().descriptor;
    // Nothing of the loader may be used after onError(), since the manager disposes it there.
    if (!descriptor.error.empty()) return onError(item.xmlSource, descriptor.error);
    const std::vector<std::uint8_t>& bytes = descriptor.bytes;
    std::shared_ptr<display::TextureAtlas> atlas;
    // Only a descriptor that fails to parse becomes a load error here; other exceptions pass
    // through.
    try {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        atlas = std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(cacheAtlasBmd_, item.source),
                                                        text, item.xmlSource,
                                                        [](const std::string& l) { Trace::line(l); });
    } catch (const xml::ParseError& bad) {
        return onError(item.xmlSource, std::string("cannot read the atlas descriptor '") + item.xmlSource +
                                           "': " + bad.what());
    }
    const std::string source = item.source;
    cache_->textureAtlasCache[source] = std::move(atlas);
    cacheAtlasBmd_.reset();
    Trace::line("Loaded TextureAtlas assets item : " + source);
    assetGroup_->textureAtlases.pop_back();
    atlasFiles_.pop_front();
    --currentAtlasIndex_;
    loadAtlases();
}

void ResourceGroupLoader::onFileFailed(const AssetItem& item, const std::string& error) { onError(item.source, error); }

void ResourceGroupLoader::onError(const std::string& source, const std::string& error) {
    Trace::line("Load Error " + error);
    // The report copies its strings before the manager disposes the loader, because source may
    // refer to an item of the group being released.
    manager_.onLoaderFailed(shared_from_this(), AssetLoadErrorVO{name_, cache_->type, source, error});
}

void ResourceGroupLoader::callOnLoad() const {
    if (onLoadGroupCall_) onLoadGroupCall_(onLoadParams_);
}

// Clearing assetGroup_ is what silences completions still under way, as whileAlive() tests it. The
// manager's own reference keeps a finished cache alive after cache_ is reset.
void ResourceGroupLoader::dispose() {
    assetGroup_.reset();
    onLoadGroupCall_ = nullptr;
    onLoadParams_.clear();
    cache_.reset();
    cacheAtlasBmd_.reset();
    // Files must be cancelled before the queues are cleared, while their handles can still be
    // reached.
    for (AssetLoader& file : textureFiles_) file.cancel();
    for (AtlasFiles& files : atlasFiles_) {
        files.picture.cancel();
        files.descriptor->cancel();
    }
    textureFiles_.clear();
    atlasFiles_.clear();
}
