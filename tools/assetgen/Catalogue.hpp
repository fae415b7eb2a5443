#pragma once
// Every file of the asset tree and every built-in item, as data over the shared painters.
#include <string>
#include <vector>

#include "tools/assetgen/Picture.hpp"

namespace assetgen {

struct AtlasFile {
    std::string picturePath;     // relative to the asset tree
    std::string descriptorPath;  // empty: the atlas is read with another atlas's descriptor
    std::vector<Picture> pictures;
};

struct SingleFile {
    std::string path;
    Picture picture;
    bool jpeg = false;
};

struct FontFile {
    std::string faceName;
    std::string family;
    std::string stem;  // built-in names: fonts/<stem>.fnt and fonts/<stem>.png
};

class Catalogue {
public:
    static std::vector<AtlasFile> atlases();
    static std::vector<SingleFile> singles();
    static std::vector<SingleFile> builtinPictures();  // path = built-in item name
    static std::vector<FontFile> fonts();

    static constexpr int kScreenWidth = 1136;
    static constexpr int kScreenHeight = 768;
    static constexpr int kFontSize = 72;
};

}  // namespace assetgen
