/*
 * Builds a clip's pictures up front, each holding a deferred call to the shared painter with its
 * own frame number.
 */
#include "tools/assetgen/Picture.hpp"

#include <cstdio>

namespace assetgen {

std::vector<Picture> clipFrames(const std::string& prefix, int frames, int width, int height,
                                const std::function<void(const Canvas&, int, int)>& paint) {
    std::vector<Picture> out;
    out.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", i);
        // Captures by value, because the painter runs after this function and its arguments are
        // gone.
        out.push_back({prefix + number, width, height, [paint, i, frames](const Canvas& c) { paint(c, i, frames); }});
    }
    return out;
}

}  // namespace assetgen
