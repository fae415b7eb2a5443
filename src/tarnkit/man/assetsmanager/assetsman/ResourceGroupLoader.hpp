#pragma once
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "tarnkit/man/assetsmanager/assetsman/AssetLoadErrorVO.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tarnkit/man/assetsmanager/cache/AssetGroupCache.hpp"
#include "tarnkit/man/assetsmanager/core/AssetLoader.hpp"

namespace media {
class PendingFile;
}

class TKAssetsManager;
struct AssetItem;

// Loads one group: its textures from the last item to the first, then its atlases from the
// last to the first, each picture before its descriptor. Every file of the group is asked
// of the worker threads at the start, in that order, so they are read and decoded side by
// side; their completions still come one file after the other, in that order, each at a
// gap between frames once its file is in (a gap delivers every file that is ready, so a
// group whose files are in completes at one gap). Textures and atlases are made here, on
// the main thread. A file that cannot be read or decoded stops the group for good: the
// failed item and those not yet read stay in the group's lists.
class ResourceGroupLoader : public std::enable_shared_from_this<ResourceGroupLoader> {
public:
    inline static const std::string MODE_TEXTURES = "textures";
    inline static const std::string MODE_ATLASES = "atlases";

    explicit ResourceGroupLoader(TKAssetsManager& manager);

    void start(std::shared_ptr<TKAssetsGroup> assetGroup, CallBackParamVO::Call onLoadGroupCall,
               std::vector<std::any> onLoadParams);
    // Drops the group, the callback, the cache and a kept atlas picture, and gives up the
    // files not yet in: the workers skip those they have not started on.
    void dispose();

    const std::string& name() const { return name_; }
    const std::string& mode() const { return mode_; }
    const std::shared_ptr<AssetGroupCache>& cache() const { return cache_; }
    // Runs the completion callback with its argument list (none given: nothing).
    void callOnLoad() const;

private:
    // An atlas's two files.
    struct AtlasFiles {
        AssetLoader picture;
        std::shared_ptr<media::PendingFile> descriptor;
    };

    void requestFiles();
    void loadTextures();
    void loadAtlases();
    void onTextureLoaded(const AssetItem& item, std::shared_ptr<display::Bitmap> picture);
    void onAtlasPictureLoaded(std::shared_ptr<display::Bitmap> picture);
    void onAtlasDescriptorRead();
    void onFileFailed(const AssetItem& item, const std::string& error);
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
    // The files not yet in, the next to complete first.
    std::deque<AssetLoader> textureFiles_;
    std::deque<AtlasFiles> atlasFiles_;
};
