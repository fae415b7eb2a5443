// Feeds arbitrary bytes to the start-up's reading of the stored progress: decoding either
// fails or gives a tree, which the repair brings into the story map's shape; the repaired
// tree must then survive a save and a read unchanged, and hold at least the first part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/account/ProgressCodec.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/VisitedMapRepair.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ProgressCodec codec;
    static const MapProxy map = [] {
        MapProxy proxy;
        proxy.initialize();
        return proxy;
    }();
    VisitedMapDataVO tree = codec.decode(std::span<const std::uint8_t>(data, size)).value_or(VisitedMapDataVO{});
    VisitedMapRepair::repair(tree, map.data().gameMapLevelData);
    if (tree.userMapLevelData.empty() || tree.userMapLevelData[0]->parts.empty()) std::abort();
    auto bytes = codec.encode(tree);
    auto again = codec.decode(bytes);
    if (!again || VisitedMapRepair::repair(*again, map.data().gameMapLevelData)) std::abort();
    if (codec.encode(*again) != bytes) std::abort();
    return 0;
}
