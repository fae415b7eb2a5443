#pragma once
// Reading the generated asset tree for the tests: pictures decoded with SDL2_image, atlas
// descriptors parsed with pugixml, and the inventory of every name the game looks up.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace assettest {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight RGBA, row after row
};

struct Descriptor {
    std::string imagePath;
    std::vector<std::pair<std::string, Rect>> subTextures;  // in file order
    std::optional<Rect> find(const std::string& name) const;
    // Frames of a clip: names starting with prefix, sorted by name.
    std::vector<std::pair<std::string, Rect>> clip(const std::string& prefix) const;
};

struct InventoryRow {
    std::string kind, file, name, frames;
};

class AssetTree {
public:
    static std::filesystem::path root();
    static std::filesystem::path path(const std::string& relative) { return root() / relative; }
    static bool present() { return std::filesystem::exists(root() / "uinxf1010b/uitools.atfsoli"); }

    static std::optional<Image> decode(std::span<const std::uint8_t> bytes);
    static std::optional<Image> decodeFile(const std::filesystem::path& file);
    static std::optional<Descriptor> parseDescriptor(const std::filesystem::path& file);
    // The descriptor an atlas picture is read with (the dark frog shares the green frog's).
    static std::string descriptorFor(const std::string& picturePath);

    static std::vector<InventoryRow> inventory();
};

}  // namespace assettest
