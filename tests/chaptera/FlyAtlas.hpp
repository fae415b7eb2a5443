// The game's own fly atlas descriptor over a blank picture: the gold fly and the bee get
// the frame sizes they have in play.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tests/support/Slurp.hpp"

namespace chaptertest {

inline std::shared_ptr<display::TextureAtlas> gameFlyAtlas() {
    const std::string xml = testsupport::slurp(std::string(QB_BUILD_DIR) + "/assets/gmbgf10/chars/bugsp1.xml");
    return std::make_shared<display::TextureAtlas>(display::Texture::empty(2048, 2048, "bugsp1"), xml);
}

}  // namespace chaptertest
