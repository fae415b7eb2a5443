// What the long random play visits, as data: every part of every built chapter, and the
// arcade. A chapter that is built is one more line of kBuiltChapters.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/StoryMap.hpp"

namespace monkey {

struct Chapter {
    int index;   // 0 for chapter A
    int parts;   // how many parts it has
    int ciPart;  // the part CI plays (0 for its first)
};

inline constexpr Chapter kBuiltChapters[] = {
    {0, 7, 3},   // A: tadpole
    {1, 9, 8},   // B: on the road
    {2, 9, 4},   // C: captivity
    {3, 10, 9},  // D: escape
    {4, 9, 6},   // E: ordeal
    {5, 10, 2},  // F: the dirty
};

// One part of a chapter, or the arcade (chapter -1).
struct Target {
    int chapter = -1, part = 0;
    bool arcade() const { return chapter < 0; }
    std::string name() const { return arcade() ? "arcade" : e2e::storymap::partName(chapter, part); }
    // The class of its play layer in the display tree: LevelBPartD for B4 (parts 9 and 10
    // are K and L), ArcadeGameScreen for the arcade.
    std::string shownAs() const {
        if (arcade()) return "ArcadeGameScreen";
        return std::string("Level") + char('A' + chapter) + "Part" + "ABCDEFGHKL"[part];
    }
};

// The arcade and every part (`all`), or the arcade and the part CI plays of each chapter.
inline std::vector<Target> targets(bool all) {
    std::vector<Target> list{{-1, 0}};
    for (const Chapter& c : kBuiltChapters)
        for (int p = 0; p < c.parts; ++p)
            if (all || p == c.ciPart) list.push_back({c.index, p});
    return list;
}

}  // namespace monkey
