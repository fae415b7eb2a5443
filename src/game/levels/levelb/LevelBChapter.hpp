/*
 * Ties the second chapter's part classes to their table rows by position. Forward declarations are
 * enough, because the list only compares types.
 */
#pragma once
#include "game/levels/ChapterPart.hpp"

namespace levelb {

namespace part1 { class LevelBPartA; }
namespace part2 { class LevelBPartB; }
namespace part3 { class LevelBPartC; }
namespace part4 { class LevelBPartD; }
namespace part5 { class LevelBPartE; }
namespace part6 { class LevelBPartF; }
namespace part7 { class LevelBPartG; }
namespace part8 { class LevelBPartH; }
namespace part9 { class LevelBPartK; }

// Chapter B: its parts in play order and its table (LevelBChapter.cpp).
struct Chapter {
    using Parts = PartList<part1::LevelBPartA, part2::LevelBPartB, part3::LevelBPartC, part4::LevelBPartD,
                           part5::LevelBPartE, part6::LevelBPartF, part7::LevelBPartG, part8::LevelBPartH,
                           part9::LevelBPartK>;
    // Needs a row for each listed part: LevelBPartK is ninth, so it reads index 8, and a missing
    // row would throw when its record is built.
    static const ChapterTable& table();
};

}  // namespace levelb
