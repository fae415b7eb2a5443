#pragma once
#include "game/levels/levelb/part9/LevelPartData.hpp"

namespace levelb::part9 {

// Part B9: three blood-sucking flies, a gold fly and three bees; no plain fly.
class LevelBPartK final : public ChapterPart<Chapter, LevelBPartK, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartK"; }
};

}  // namespace levelb::part9
