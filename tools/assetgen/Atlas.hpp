#pragma once
// A texture atlas: pictures packed into one power-of-two page, with its TextureAtlas descriptor.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Picture.hpp"

namespace assetgen {

struct Placement {
    int x = 0;
    int y = 0;
};

class Atlas {
public:
    // imageName is the page file name written into the descriptor's imagePath.
    Atlas(std::string imageName, std::vector<Picture> pictures);

    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    const std::vector<Picture>& pictures() const { return pictures_; }
    const std::vector<Placement>& placements() const { return placements_; }

    std::vector<std::uint8_t> pagePng() const;
    std::string descriptor() const;
    // A reviewer's sheet: every picture on a checkerboard, its name under it.
    std::vector<std::uint8_t> contactSheetPng() const;

    static constexpr int kMaxPage = 2048;
    static constexpr int kPadding = 2;

private:
    void pack();

    std::string imageName_;
    std::vector<Picture> pictures_;
    std::vector<Placement> placements_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
};

}  // namespace assetgen
