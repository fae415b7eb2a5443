// What a chapter's asset and sound groups hold, as (source, descriptor) and (url, kind)
// pairs, and a load of an asset group from the generated asset tree that keeps the
// manager's "Loaded" lines in the order it wrote them.
#pragma once

#include <algorithm>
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
std::vector<std::string> texturesOf(const AssetsGroup& group) {
    std::vector<std::string> held;
    for (const auto& texture : group.textures) held.push_back(texture.source);
    return held;
}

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

// A stand-in sound manager that keeps what is registered, with its kind, as the sound
// manager's register and remove calls are named.
struct SoundRegistry {
    std::vector<NamePair> registered;
    void addFxSound(const std::string& url) { registered.emplace_back(url, "soundfx"); }
    void addMusicSound(const std::string& url) { registered.emplace_back(url, "soundmusic"); }
    void addAmbianceSound(const std::string& url) { registered.emplace_back(url, "soundambience"); }
    void removeSound(const std::string& url) {
        std::erase_if(registered, [&](const NamePair& p) { return p.first == url; });
    }
};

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

    // The pictures of the group (a new one, as its lists empty while it loads) that the
    // manager does not hold.
    template <class AssetsGroup>
    std::vector<std::string> missing(const AssetsGroup& group) const {
        std::vector<std::string> absent;
        for (const auto& texture : group.textures)
            if (!manager.getTexture(texture.source)) absent.push_back(texture.source);
        for (const auto& atlas : group.textureAtlases)
            if (!manager.getTextureAtlas(atlas.source)) absent.push_back(atlas.source);
        return absent;
    }

    host::FrameQueue queue;
    media::ImageLoader images;
    TKAssetsManager manager;
    std::vector<std::string> lines;  // the "Loaded" lines, in order
};

}  // namespace testsupport
