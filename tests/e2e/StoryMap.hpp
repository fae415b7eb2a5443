// The story map as a player reads it from the display-tree dump: six islands in chapter
// order on a strip that swipes, each open island carrying its part buttons in part order;
// a button shows its part's number once the part is open, and its best score.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/Game.hpp"

namespace e2e::storymap {

// The pictures of the six islands, in chapter order.
inline const char* const kIslands[] = {"lnd_levelA.atfsoli", "lnd_levelB.atfsoli", "lnd_levelC.atfsoli",
                                       "lnd_levelD.atfsoli", "lnd_levelE.atfsoli", "lnd_levelF.atfsoli"};
constexpr int kChapters = 6;

// A part's name as the map and the save write it: "A1" for chapter 0, part 0.
inline std::string partName(int chapter, int part) { return std::string(1, char('A' + chapter)) + std::to_string(part + 1); }

// The island container of chapter `chapter` (0 to 5), none when the dump has no map.
inline const Shown* island(const Dump& map, int chapter) {
    for (const Shown* candidate : map.all("MapLevelIslandTM"))
        if (map.inside(candidate).textured(kIslands[chapter])) return candidate;
    return nullptr;
}

// The part buttons of a chapter's island, in part order (none while it is locked).
inline std::vector<Shown> partButtons(const Dump& map, int chapter) {
    std::vector<Shown> buttons;
    const Dump on = map.inside(island(map, chapter));
    for (const Shown* b : on.all("PartButtonTM")) buttons.push_back(*b);
    return buttons;
}

// The pieces of a part button: up state, picture, lock icon, number, best score.
inline std::vector<Shown> piecesOf(const Dump& map, const Shown& button) {
    for (const Shown* b : map.all("PartButtonTM"))
        if (b->x == button.x && b->y == button.y) return map.children(b);
    return {};
}
// The number on a part button, empty while the part is locked; its best score.
inline std::string numberOf(const Dump& map, const Shown& button) {
    const auto pieces = piecesOf(map, button);
    return pieces.size() > 3 && pieces[3].visible ? pieces[3].text : "";
}
inline std::string bestOf(const Dump& map, const Shown& button) {
    const auto pieces = piecesOf(map, button);
    return pieces.size() > 4 ? pieces[4].text : "";
}

// The island shown: the one most of whose width is on screen.
inline int shownIsland(const Dump& map, int screenWidth) {
    int best = -1;
    double most = 0;
    for (int c = 0; c < kChapters; ++c) {
        const Shown* land = island(map, c);
        if (!land) continue;
        const double on = std::min(land->x + land->w, double(screenWidth)) - std::max(land->x, 0.0);
        if (on > most) most = on, best = c;
    }
    return best;
}

}  // namespace e2e::storymap
