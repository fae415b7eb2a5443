#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/host/ListenerList.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "tarnkit/man/assetsmanager/assetsman/AssetLoadErrorVO.hpp"
#include "tarnkit/man/assetsmanager/assetsman/AssetsCacheDATA.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

namespace host {
class FrameQueue;
}
namespace media {
class ImageLoader;
}

class ResourceGroupLoader;

// The one keeper of the game's pictures: loads typed groups of textures and atlases from
// the asset folder, hands them out by source path and releases them group by group.
// Textures are shared views: removing a group drops the manager's reference only, so a
// picture still on screen keeps its pixels.
class TKAssetsManager {
public:
    using Call = CallBackParamVO::Call;
    using Params = std::vector<std::any>;
    using LoadErrorListener = std::function<void(const AssetLoadErrorVO& failure)>;

    // `images` reads pictures under the asset folder on its worker threads; `frames` is the
    // main loop's queue, through which the files of a group complete at gaps between frames.
    TKAssetsManager(media::ImageLoader& images, host::FrameQueue& frames);
    ~TKAssetsManager();
    TKAssetsManager(const TKAssetsManager&) = delete;
    TKAssetsManager& operator=(const TKAssetsManager&) = delete;

    std::string_view className() const { return "TKAssetsManager"; }

    // Loads the group unless a group of its name is loaded, then calls onLoadHandle with
    // onLoadParams. An already-loaded name, or a group with no items, calls back before
    // this returns; any other group completes at a gap between frames after this one is
    // drawn (headless, at the first: the gap waits for the group's files).
    void loadGroup(std::shared_ptr<TKAssetsGroup> assetsGroup, Call onLoadHandle = {}, Params onLoadParams = {});

    // The first loaded group, in completion order, that holds the single texture (or the
    // atlas, keyed by its picture path); null when none does.
    std::shared_ptr<display::Texture> getTexture(std::string_view name) const;
    std::shared_ptr<display::TextureAtlas> getTextureAtlas(std::string_view name) const;

    // Remove every loaded group of that name (or type), then call back, also when none matched.
    // A matching group still loading is given up: it never completes nor calls back.
    void removeAssetGroup(std::string_view assetsGroupName, Call onComplete = {}, Params onCompleteParams = {});
    void removeAssetGroupByType(std::string_view type, Call onComplete = {}, Params onCompleteParams = {});

    // Told when a group stops on a file it could not read or decode (the group never
    // completes), so the caller can take the loading panel down or give up.
    int addLoadErrorListener(LoadErrorListener listener) { return loadErrors_.add(std::move(listener)); }
    void removeLoadErrorListener(int id) { loadErrors_.remove(id); }

    const AssetsCacheDATA& cacheData() const { return cacheData_; }

private:
    friend class ResourceGroupLoader;
    media::ImageLoader& images() const { return images_; }
    host::FrameQueue& frames() const { return frames_; }
    void onLoaderComplete(const std::shared_ptr<ResourceGroupLoader>& loader);
    void onLoaderFailed(const std::shared_ptr<ResourceGroupLoader>& loader, const AssetLoadErrorVO& failure);
    void forget(const std::shared_ptr<ResourceGroupLoader>& loader);
    void removeGroups(const std::function<bool(const AssetGroupCache&)>& matches);

    media::ImageLoader& images_;
    host::FrameQueue& frames_;
    AssetsCacheDATA cacheData_;
    std::vector<std::shared_ptr<ResourceGroupLoader>> loaders_;  // groups still loading
    host::ListenerList<const AssetLoadErrorVO&> loadErrors_;
};
