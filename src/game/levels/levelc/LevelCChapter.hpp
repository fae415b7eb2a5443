/*
 * Ties the chapter's part classes to its table. The parts are only declared here, since their own
 * headers include this one and including them back would make a circle.
 */
#pragma once
#include "game/levels/ChapterPart.hpp"

namespace levelc {

namespace part1 { class LevelCPartA; }
namespace part2 { class LevelCPartB; }
namespace part3 { class LevelCPartC; }
namespace part4 { class LevelCPartD; }
namespace part5 { class LevelCPartE; }
namespace part6 { class LevelCPartF; }
namespace part7 { class LevelCPartG; }
namespace part8 { class LevelCPartH; }
namespace part9 { class LevelCPartK; }

// Chapter C: its parts in play order and its table (LevelCChapter.cpp).
struct Chapter {
    using Parts = PartList<part1::LevelCPartA, part2::LevelCPartB, part3::LevelCPartC, part4::LevelCPartD,
                           part5::LevelCPartE, part6::LevelCPartF, part7::LevelCPartG, part8::LevelCPartH,
                           part9::LevelCPartK>;
    // The order of the table's rows must match Parts above, as rows carry no part name.
    static const ChapterTable& table();
};

}  // namespace levelc
