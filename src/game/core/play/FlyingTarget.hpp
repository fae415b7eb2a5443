#pragma once

// A flight target of the characters that fly by frame-counted easing; a landing place
// when toLand is set (landIndex is then its index in the part record's placePoints).
struct FlyingTarget {
    double x = 0;
    double y = 0;
    bool toLand = false;
    int landIndex = 0;

    FlyingTarget() = default;
    FlyingTarget(double x_, double y_, bool toLand_ = false, int landIndex_ = 0)
        : x(x_), y(y_), toLand(toLand_), landIndex(landIndex_) {}
};
