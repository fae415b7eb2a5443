#pragma once
// A BMFont (XML descriptor + one PNG page) rendered from a system font face through cairo.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct BitmapFontFiles {
    std::string descriptor;
    std::vector<std::uint8_t> page;
};

class BitmapFont {
public:
    // faceName is written into the descriptor; family is the system font drawn; pageFile names the PNG.
    BitmapFont(std::string faceName, std::string family, int size, std::string pageFile);

    BitmapFontFiles render() const;

    // Every character the game writes with its fonts: printable ASCII.
    static std::vector<char32_t> characters();

private:
    std::string faceName_;
    std::string family_;
    int size_;
    std::string pageFile_;
};

}  // namespace assetgen
