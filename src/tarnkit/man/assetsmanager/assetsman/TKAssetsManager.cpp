/*
 * Keeps the loaded groups and the loaders still at work, and moves a group from one to the other
 * when its load completes. loadGroup() starts a loader, which reports back through
 * onLoaderComplete() or onLoaderFailed(); both take it off the list before running outside code.
 * Lookups search finished groups only, while removal covers finished and loading groups alike.
 */
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

#include <algorithm>

#include "console.hpp"
#include "tarnkit/man/assetsmanager/assetsman/ResourceGroupLoader.hpp"
#include "utils/Trace.hpp"

namespace {
// Callbacks are optional, and calling an empty std::function would throw.
void callBack(const CallBackParamVO::Call& call, const std::vector<std::any>& params) {
    if (call) call(params);
}
}  // namespace

TKAssetsManager::TKAssetsManager(media::ImageLoader& images, host::FrameQueue& frames)
    : images_(images), frames_(frames) {}

TKAssetsManager::~TKAssetsManager() {
    // Loaders refer to this manager by plain reference, so they are silenced and their files
    // cancelled before it goes.
    for (auto& loader : loaders_) loader->dispose();
}

void TKAssetsManager::loadGroup(std::shared_ptr<TKAssetsGroup> assetsGroup, Call onLoadHandle, Params onLoadParams) {
    // Only finished groups count. A second request for a name still loading starts another loader,
    // and both results are then stored.
    const bool loaded = std::any_of(cacheData_.groupCache.begin(), cacheData_.groupCache.end(),
                                    [&](const auto& group) { return group->name == assetsGroup->name; });
    if (loaded) {
        Trace::line("Attention ! Assest group [" + assetsGroup->name + "] has been already loaded");
        callBack(onLoadHandle, onLoadParams);
        return;
    }
    auto loader = std::make_shared<ResourceGroupLoader>(*this);
    // Listed before start(), because an empty group completes inside it; added afterwards, the
    // finished loader would stay in the list without a cache.
    loaders_.push_back(loader);
    loader->start(std::move(assetsGroup), std::move(onLoadHandle), std::move(onLoadParams));
}

std::shared_ptr<display::Texture> TKAssetsManager::getTexture(std::string_view name) const {
    // When two groups hold the same key, the one that finished loading first wins, until it is
    // removed.
    for (const auto& group : cacheData_.groupCache) {
        auto found = group->textureCache.find(name);
        if (found != group->textureCache.end()) return found->second;
    }
    return nullptr;
}

std::shared_ptr<display::TextureAtlas> TKAssetsManager::getTextureAtlas(std::string_view name) const {
    for (const auto& group : cacheData_.groupCache) {
        auto found = group->textureAtlasCache.find(name);
        if (found != group->textureAtlasCache.end()) return found->second;
    }
    return nullptr;
}

void TKAssetsManager::removeAssetGroup(std::string_view assetsGroupName, Call onComplete, Params onCompleteParams) {
    removeGroups([&](const AssetGroupCache& group) { return group.name == assetsGroupName; });
    callBack(onComplete, onCompleteParams);
}

void TKAssetsManager::removeAssetGroupByType(std::string_view type, Call onComplete, Params onCompleteParams) {
    removeGroups([&](const AssetGroupCache& group) { return group.type == type; });
    callBack(onComplete, onCompleteParams);
}

// Takes a test so that removal by name and by type share one path. Each match is logged before
// erase() destroys the manager's hold on its name.
void TKAssetsManager::removeGroups(const std::function<bool(const AssetGroupCache&)>& matches) {
    auto& groups = cacheData_.groupCache;
    for (auto it = groups.begin(); it != groups.end();) {
        if (!matches(**it)) {
            ++it;
            continue;
        }
        console("AssetsGroup Removed : " + (*it)->name, *this);
        // Only the manager's references go: images still showing a texture keep it.
        (*it)->textureAtlasCache.clear();
        (*it)->textureCache.clear();
        it = groups.erase(it);
    }
    // A group of that name (or type) still loading is given up: it completes nothing, calls
    // nothing back, and the workers skip its files not yet started.
    std::erase_if(loaders_, [&](const std::shared_ptr<ResourceGroupLoader>& loader) {
        // Reads the cache of every listed loader, so a loader must leave the list before, or
        // together with, its disposal.
        if (!matches(*loader->cache())) return false;
        loader->dispose();
        return true;
    });
}

// The order matters: the group is stored before the callback so that the callback can look up its
// pictures. As the loader is already off the list, a callback that removes this very group does
// not dispose the loader while its callback is running.
void TKAssetsManager::onLoaderComplete(const std::shared_ptr<ResourceGroupLoader>& loader) {
    forget(loader);
    cacheData_.groupCache.push_back(loader->cache());
    loader->callOnLoad();
    loader->dispose();
}

// Listeners are told last, when the failed loader is gone, so one that requests the same group
// again starts afresh.
void TKAssetsManager::onLoaderFailed(const std::shared_ptr<ResourceGroupLoader>& loader,
                                     const AssetLoadErrorVO& failure) {
    forget(loader);
    loader->dispose();
    loadErrors_.dispatch(failure);
}

// The argument must not be the list's own element, since erasing would change it during use. A
// loader not in the list is ignored.
void TKAssetsManager::forget(const std::shared_ptr<ResourceGroupLoader>& loader) {
    std::erase(loaders_, loader);
}
