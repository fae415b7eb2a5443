/*
 * Ties chapter E's nine part classes to one table. Forward declarations are enough for the list,
 * and the part headers include this one through their records.
 */
#pragma once
#include "game/levels/ChapterPart.hpp"

namespace levele {

namespace part1 { class LevelEPartA; }
namespace part2 { class LevelEPartB; }
namespace part3 { class LevelEPartC; }
namespace part4 { class LevelEPartD; }
namespace part5 { class LevelEPartE; }
namespace part6 { class LevelEPartF; }
namespace part7 { class LevelEPartG; }
namespace part8 { class LevelEPartH; }
namespace part9 { class LevelEPartK; }

// Chapter E: its parts in play order and its table (LevelEChapter.cpp).
struct Chapter {
    using Parts = PartList<part1::LevelEPartA, part2::LevelEPartB, part3::LevelEPartC, part4::LevelEPartD,
                           part5::LevelEPartE, part6::LevelEPartF, part7::LevelEPartG, part8::LevelEPartH,
                           part9::LevelEPartK>;
    // The rows follow the order of Parts: the fourth, with its duration of 100, is LevelEPartD's.
    static const ChapterTable& table();
};

}  // namespace levele
