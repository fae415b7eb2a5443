#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "tarnkit/man/assetsmanager/assetsman/AssetLoadErrorVO.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tarnkit/man/assetsmanager/cache/AssetGroupCache.hpp"

class TKAssetsManager;
struct AssetItem;

// Loads one group, one file at a time: its textures from the last item to the first, then
// its atlases from the last to the first, each picture before its descriptor. Every file
// completes on a later frame. A file that cannot be read or decoded stops the group for
// good: the failed item and those not yet read stay in the group's lists.
class ResourceGroupLoader : public std::enable_shared_from_this<ResourceGroupLoader> {
public:
    inline static const std::string MODE_TEXTURES = "textures";
    inline static const std::string MODE_ATLASES = "atlases";

    explicit ResourceGroupLoader(TKAssetsManager& manager);

    void start(std::shared_ptr<TKAssetsGroup> assetGroup, CallBackParamVO::Call onLoadGroupCall,
               std::vector<std::any> onLoadParams);
    // Drops the group, the callback, the cache and a kept atlas picture.
    void dispose();

    const std::string& name() const { return name_; }
    const std::string& mode() const { return mode_; }
    const std::shared_ptr<AssetGroupCache>& cache() const { return cache_; }
    // Runs the completion callback with its argument list (none given: nothing).
    void callOnLoad() const;

private:
    void loadTextures();
    void loadAtlases();
    void onTextureLoaded(const AssetItem& item, std::shared_ptr<display::Bitmap> picture);
    void onAtlasPictureLoaded(std::shared_ptr<display::Bitmap> picture);
    void onAtlasDescriptorRead();
    void onError(const std::string& source, const std::string& error);
    template <class Handler>
    auto whileAlive(Handler handler);

    int currentTextureIndex_ = 0;
    int currentAtlasIndex_ = 0;
    TKAssetsManager& manager_;
    std::shared_ptr<TKAssetsGroup> assetGroup_;
    CallBackParamVO::Call onLoadGroupCall_;
    std::vector<std::any> onLoadParams_;
    std::string name_;
    std::shared_ptr<AssetGroupCache> cache_;
    std::string mode_;
    std::shared_ptr<display::Bitmap> cacheAtlasBmd_;
};
