#pragma once
#include "game/com/FxItem.hpp"

// The picture of a lost life: it grows and holds as a mark does, trembling within 5 units
// of its point on each axis, then fades where the last tremble left it.
class RemoveLifeFx : public FxItem {
public:
    RemoveLifeFx(double x, double y);
    std::string_view className() const override { return "RemoveLifeFx"; }

    void update() override;

    int duration = 20;
    double baseX;
    double baseY;
};
