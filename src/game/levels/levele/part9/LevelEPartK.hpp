#pragma once
#include "game/levels/levele/part9/LevelPartData.hpp"

namespace levele::part9 {

// Part E9, the chapter's last: two second blood-sucking flies, the blood-sucking fly,
// three fruit flies, the gold fly and a single bee.
class LevelEPartK final : public ChapterPart<Chapter, LevelEPartK, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartK"; }
};

}  // namespace levele::part9
