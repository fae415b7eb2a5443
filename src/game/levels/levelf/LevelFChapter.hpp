/*
 * Lists chapter F's ten part classes as one ordered type list; forward declarations are enough for
 * that, so each part's record can include this header without a cycle.
 */
#pragma once
#include "game/levels/ChapterPart.hpp"

namespace levelf {

namespace part1 { class LevelFPartA; }
namespace part2 { class LevelFPartB; }
namespace part3 { class LevelFPartC; }
namespace part4 { class LevelFPartD; }
namespace part5 { class LevelFPartE; }
namespace part6 { class LevelFPartF; }
namespace part7 { class LevelFPartG; }
namespace part8 { class LevelFPartH; }
namespace part9 { class LevelFPartK; }
namespace part10 { class LevelFPartL; }

// Chapter F: its parts in play order and its table (LevelFChapter.cpp).
struct Chapter {
    using Parts = PartList<part1::LevelFPartA, part2::LevelFPartB, part3::LevelFPartC, part4::LevelFPartD,
                           part5::LevelFPartE, part6::LevelFPartF, part7::LevelFPartG, part8::LevelFPartH,
                           part9::LevelFPartK, part10::LevelFPartL>;
    // Returned by reference, so the table has to outlive its readers.
    static const ChapterTable& table();
};

}  // namespace levelf
