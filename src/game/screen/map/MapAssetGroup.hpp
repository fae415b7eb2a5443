#pragma once
#include <string>

#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// The map's own pictures: the water behind the strip, the six islands and the lock of an
// unopened chapter. Removed by name when the map is disposed.
class MapAssetGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "map";
    inline static const std::string TYPE = "screen";

    inline static const std::string BG = "mbgffa01/mapbg.jpg";
    inline static const std::string Lnd_LevelA = "mbgffa01/lnd_levelA.atfsoli";
    inline static const std::string Lnd_LevelB = "mbgffa01/lnd_levelB.atfsoli";
    inline static const std::string Lnd_LevelC = "mbgffa01/lnd_levelC.atfsoli";
    inline static const std::string Lnd_LevelD = "mbgffa01/lnd_levelD.atfsoli";
    inline static const std::string Lnd_LevelE = "mbgffa01/lnd_levelE.atfsoli";
    inline static const std::string Lnd_LevelF = "mbgffa01/lnd_levelF.atfsoli";
    inline static const std::string Land_Lock = "mbgffa01/kilit.atfsoli";

    MapAssetGroup() : TKAssetsGroup(NAME, TYPE) {
        for (const std::string* path : {&BG, &Lnd_LevelA, &Lnd_LevelB, &Lnd_LevelC, &Lnd_LevelD, &Lnd_LevelE,
                                        &Lnd_LevelF, &Land_Lock})
            textures.emplace_back(*path);
    }
};
