#pragma once
#include <cstdint>
#include <vector>

namespace display {

// A decoded picture in memory: straight (not premultiplied) RGBA, 8 bits a channel,
// rows from top to bottom. Textures are views of a shared Bitmap; the renderer keys its
// GPU copies on `serial`, so a lost graphics context can upload every bitmap again.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 4 * width * height bytes
    std::uint64_t serial = nextSerial();

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4, 0) {}

    static std::uint64_t nextSerial();
};

}  // namespace display
