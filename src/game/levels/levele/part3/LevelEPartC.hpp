#pragma once
#include "game/levels/levele/part3/LevelPartData.hpp"

namespace levele::part3 {

// Part E3: the blood-sucking fly, two splitting flies, two dragonflies, the gold fly and
// two bees; the gold fly may carry the fly potion.
class LevelEPartC final : public ChapterPart<Chapter, LevelEPartC, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartC"; }
};

}  // namespace levele::part3
