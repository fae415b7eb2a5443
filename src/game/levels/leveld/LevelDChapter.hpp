/*
 * Gathers chapter D's ten part classes into one type list and declares the table that describes
 * them. The parts are only forward-declared, because their own headers include this one by way of
 * their records.
 */
#pragma once
#include "game/levels/ChapterPart.hpp"

namespace leveld {

namespace part1 { class LevelDPartA; }
namespace part2 { class LevelDPartB; }
namespace part3 { class LevelDPartC; }
namespace part4 { class LevelDPartD; }
namespace part5 { class LevelDPartE; }
namespace part6 { class LevelDPartF; }
namespace part7 { class LevelDPartG; }
namespace part8 { class LevelDPartH; }
namespace part9 { class LevelDPartK; }
namespace part10 { class LevelDPartL; }

// Chapter D: its parts in play order and its table (LevelDChapter.cpp).
struct Chapter {
    using Parts = PartList<part1::LevelDPartA, part2::LevelDPartB, part3::LevelDPartC, part4::LevelDPartD,
                           part5::LevelDPartE, part6::LevelDPartF, part7::LevelDPartG, part8::LevelDPartH,
                           part9::LevelDPartK, part10::LevelDPartL>;
    // Handed out by const reference, so callers can read the rows but not change them.
    static const ChapterTable& table();
};

}  // namespace leveld
