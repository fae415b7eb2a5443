// What a chapter's asset and sound groups hold, as (source, descriptor) and (url, kind)
// pairs, and a load of an asset group from the generated asset tree that keeps the
// manager's "Loaded" lines in the order it wrote them.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "utils/Trace.hpp"

namespace testsupport {

using NamePair = std::pair<std::string, std::string>;

template <class AssetsGroup>
std::vector<NamePair> atlasesOf(const AssetsGroup& group) {
    std::vector<NamePair> held;
    for (const auto& atlas : group.textureAtlases) held.emplace_back(atlas.source, atlas.xmlSource);
    return held;
}

template <class SoundsGroup>
std::vector<NamePair> soundsOf(const SoundsGroup& group) {
    std::vector<NamePair> held;
    for (const auto& sound : group.sounds) held.emplace_back(sound.url, sound.type);
    return held;
}

// An asset manager over the build's asset tree (or another folder); `load` runs its queue
// until the group has loaded (or 100 rounds have passed) and says whether it did.
class TreeLoad {
public:
    explicit TreeLoad(const std::string& root = std::string(QB_BUILD_DIR) + "/assets")
        : images(media::AssetRoot(root), queue), manager(images, queue) {}

    bool load(std::shared_ptr<TKAssetsGroup> group) {
        auto previous = Trace::setSink([this](const std::string& line) {
            if (line.starts_with("Loaded")) lines.push_back(line);
        });
        bool loaded = false;
        manager.loadGroup(std::move(group), [&](const std::vector<std::any>&) { loaded = true; });
        for (int round = 0; round < 100 && !loaded; ++round) queue.runPending();
        Trace::setSink(previous);
        return loaded;
    }

    host::FrameQueue queue;
    media::ImageLoader images;
    TKAssetsManager manager;
    std::vector<std::string> lines;  // the "Loaded" lines, in order
};

}  // namespace testsupport
