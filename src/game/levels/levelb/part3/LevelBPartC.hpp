#pragma once
#include "game/levels/levelb/part3/LevelPartData.hpp"

namespace levelb::part3 {

// Part B3: part B2 and the first blood-sucking fly.
class LevelBPartC final : public ChapterPart<Chapter, LevelBPartC, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartC"; }
};

}  // namespace levelb::part3
