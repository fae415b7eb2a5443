/*
 * Turns asset files into plain structs the tests can compare. Picture bytes, from memory or from a
 * file, go through decode(), which brings them to tightly packed RGBA; descriptors go through
 * pugixml into rectangles in file order. Failures to open, decode or parse come back as nullopt,
 * so callers must test the result before using it.
 */
#include "tests/assets/AssetTree.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assettest {

std::optional<Rect> Descriptor::find(const std::string& name) const {
    // With a duplicated name the first entry in the file wins.
    for (const auto& [n, r] : subTextures)
        if (n == name) return r;
    return std::nullopt;
}

std::vector<std::pair<std::string, Rect>> Descriptor::clip(const std::string& prefix) const {
    std::vector<std::pair<std::string, Rect>> out;
    // A name shorter than the prefix compares unequal, and an empty prefix takes the whole atlas.
    for (const auto& st : subTextures)
        if (st.first.compare(0, prefix.size(), prefix) == 0) out.push_back(st);
    // The order is by character, not by number: "a10" comes before "a2", so frame numbers need
    // leading zeros to sort as a sequence.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

std::filesystem::path AssetTree::root() { return std::filesystem::path(QB_BUILD_DIR) / "assets"; }

std::optional<Image> AssetTree::decode(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return std::nullopt;
    // The 1 hands `rw` to SDL_image, which closes it on failure too, so it is not closed here.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (loaded == nullptr) return std::nullopt;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) return std::nullopt;
    Image image{surface->w, surface->h, {}};
    image.rgba.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so `pitch` can exceed w * 4; copying row by row drops the padding.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        std::copy(row, row + surface->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * surface->w * 4);
    }
    SDL_FreeSurface(surface);
    return image;
}

std::optional<Image> AssetTree::decodeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes);
}

std::optional<Descriptor> AssetTree::parseDescriptor(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return std::nullopt;
    const pugi::xml_node atlas = doc.child("TextureAtlas");
    if (!atlas) return std::nullopt;
    Descriptor d;
    d.imagePath = atlas.attribute("imagePath").as_string();
    // A missing number attribute reads as 0 and a missing name as an empty string; neither makes
    // the parse fail.
    for (pugi::xml_node st : atlas.children("SubTexture"))
        d.subTextures.emplace_back(st.attribute("name").as_string(),
                                   Rect{st.attribute("x").as_int(), st.attribute("y").as_int(),
                                        st.attribute("width").as_int(), st.attribute("height").as_int()});
    return d;
}

std::string AssetTree::descriptorFor(const std::string& picturePath) {
    // This picture has no descriptor named after it. Other paths swap what follows the last dot:
    // "a/b.atfsoli" gives "a/b.xml".
    if (picturePath == "gmbgf10/chars/frogdark.atfsoli") return "gmbgf10/chars/frogmp.xml";
    return picturePath.substr(0, picturePath.rfind('.')) + ".xml";
}

std::vector<InventoryRow> AssetTree::inventory() {
    // The table is looked for beside this source file, not in the build tree. If it can't be
    // opened, the result is empty.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "inventory.tsv");
    std::vector<InventoryRow> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        // getline yields no cell after a trailing tab, so short rows are padded to four before
        // indexing.
        cells.resize(std::max<std::size_t>(cells.size(), 4));
        rows.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

}  // namespace assettest
