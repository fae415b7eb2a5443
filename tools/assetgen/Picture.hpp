#pragma once
// One named drawing: its size and the painter call that fills a canvas of that size.
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(const Canvas&)> paint;
};

// Frames of a clip: prefix + a four-digit frame number, so that names sort in frame order.
// The painter gets the frame number and the frame count.
std::vector<Picture> clipFrames(const std::string& prefix, int frames, int width, int height,
                                const std::function<void(const Canvas&, int, int)>& paint);

}  // namespace assetgen
