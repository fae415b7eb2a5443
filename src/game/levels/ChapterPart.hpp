#pragma once
#include <memory>
#include <type_traits>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/levels/ChapterTable.hpp"

// A chapter's part classes in play order. A part's index is its place in the list; the
// chapter registers its parts in this order and its table holds their rows in it.
template <class... Parts>
struct PartList {
    static constexpr int size = int(sizeof...(Parts));

    template <class Part>
    static constexpr int indexOf() {
        int index = 0;
        int found = -1;
        ((found = std::is_same_v<Part, Parts> ? index : found, ++index), ...);
        return found;
    }
};

// A chapter is a type with its part list and its table:
//     struct Chapter { using Parts = PartList<...>; static const ChapterTable& table(); };
template <class Chapter, class Part>
inline constexpr int partIndex = Chapter::Parts::template indexOf<Part>();

// A part's record: its chapter's table row for the part. The record classes the parts
// name derive from it and add nothing.
template <class Chapter, class Part>
struct ChapterRecord : CGamePartData {
    static_assert(partIndex<Chapter, Part> >= 0, "the part is not in its chapter's list");

    ChapterRecord() { Chapter::table().fill(partIndex<Chapter, Part>, *this); }
};

// A part's play layer: the one story loop over the part's record (a new one each play)
// and its table row's roster.
template <class Chapter, class Part, class Record>
class ChapterPart : public CGameScreenLevelLayer {
public:
    static_assert(partIndex<Chapter, Part> >= 0, "the part is not in its chapter's list");

    ChapterPart()
        : CGameScreenLevelLayer(std::make_shared<Record>(), Chapter::table().roster(partIndex<Chapter, Part>)) {}
};
