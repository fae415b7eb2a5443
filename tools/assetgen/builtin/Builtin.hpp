#pragma once
// The data built into the program: the splash picture, the loading-panel pictures and the two
// bitmap fonts. Items are named like files: "splash.jpg", "loading/shadowlightback.png",
// "loading/loadingtext.png", "fonts/trdawncastle.fnt", "fonts/trdawncastle.png",
// "fonts/goalfont.fnt", "fonts/goalfont.png".
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace builtin {

// The bytes of the named item, or nothing when there is no such item.
std::optional<std::span<const std::uint8_t>> find(std::string_view name);

// The names of every item, in name order.
std::vector<std::string_view> names();

}  // namespace builtin
