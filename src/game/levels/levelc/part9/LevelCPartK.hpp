#pragma once
#include "game/levels/levelc/part9/LevelPartData.hpp"

namespace levelc::part9 {

// Part C9, the chapter's last: the blood-sucking fly, three splitting flies and three
// bees; spiders may carry the fly potion.
class LevelCPartK final : public ChapterPart<Chapter, LevelCPartK, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartK"; }
};

}  // namespace levelc::part9
