#pragma once
#include "game/levels/levelc/part5/LevelPartData.hpp"

namespace levelc::part5 {

// Part C5: a fly, two splitting flies and two bees; it asks for an advert at its start.
class LevelCPartE final : public ChapterPart<Chapter, LevelCPartE, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartE"; }
};

}  // namespace levelc::part5
