#pragma once
#include "game/levels/ChapterPart.hpp"

namespace levela {

namespace part1 { class LevelAPartA; }
namespace part2 { class LevelAPartB; }
namespace part3 { class LevelAPartC; }
namespace part4 { class LevelAPartD; }
namespace part5 { class LevelAPartE; }
namespace part6 { class LevelAPartF; }
namespace part7 { class LevelAPartG; }

// Chapter A: its parts in play order and its table (LevelAChapter.cpp).
struct Chapter {
    using Parts = PartList<part1::LevelAPartA, part2::LevelAPartB, part3::LevelAPartC, part4::LevelAPartD,
                           part5::LevelAPartE, part6::LevelAPartF, part7::LevelAPartG>;
    static const ChapterTable& table();
};

}  // namespace levela
