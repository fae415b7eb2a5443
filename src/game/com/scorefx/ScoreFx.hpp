#pragma once
#include "game/com/FxItem.hpp"

// The floating picture of every mark, caption and bonus picked up: it grows from half
// size, holds for `duration` steps and fades away.
class ScoreFx : public FxItem {
public:
    ScoreFx();
    std::string_view className() const override { return "ScoreFx"; }

    void update() override;

    int duration = 30;
};
