#pragma once

// A landing place of the landing fly. `full` while a fly sits there; `zscale` is the
// scale a fly takes while it lands there, which gives the scene its depth.
struct PlacePoint {
    double x = 0;
    double y = 0;
    bool full = false;
    double zscale = 1;

    PlacePoint() = default;
    PlacePoint(double x_, double y_, double zscale_ = 1, bool full_ = false)
        : x(x_), y(y_), full(full_), zscale(zscale_) {}
};
