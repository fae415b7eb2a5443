#pragma once
#include "game/levels/levelc/part6/LevelPartData.hpp"

namespace levelc::part6 {

// Part C6: two splitting flies and two bees; every prey point comes from their pieces.
class LevelCPartF final : public ChapterPart<Chapter, LevelCPartF, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartF"; }
};

}  // namespace levelc::part6
