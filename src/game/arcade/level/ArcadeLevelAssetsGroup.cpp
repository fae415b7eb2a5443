/*
 * Fills the asset group in its constructor: one background picked by a random index, then seven
 * fixed texture atlases, each given as a pair of names.
 */
#include "game/arcade/level/ArcadeLevelAssetsGroup.hpp"

#include <array>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// Only addresses are kept here; the strings are read when a group is built.
const std::array<const std::string*, 3> kBackgrounds = {&AssetsENUM::L1BG, &AssetsENUM::L2BG, &AssetsENUM::L3BG};
}

ArcadeLevelAssetsGroup::ArcadeLevelAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
    // Stored before it is queued, so backgroundName() reports the texture this group lists.
    backgroundName_ = *kBackgrounds[std::size_t(Math2::randomIntRange(0, 2))];
    textures.emplace_back(backgroundName_);
    textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
    textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
    textureAtlases.emplace_back(AssetsENUM::AV02B, AssetsENUM::AV02B_XML);
    textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
    textureAtlases.emplace_back(AssetsENUM::BONUS_SPIDER, AssetsENUM::BONUS_SPIDER_XML);
    textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
    textureAtlases.emplace_back(AssetsENUM::AV02, AssetsENUM::AV02_XML);
}
