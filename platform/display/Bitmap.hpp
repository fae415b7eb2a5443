#pragma once
#include <cstdint>
#include <utility>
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
    // A copy (or a bitmap given other pixels) is another picture: it takes a serial of
    // its own, so that it never shows the GPU copy of the one it came from.
    Bitmap(const Bitmap& other) : width(other.width), height(other.height), pixels(other.pixels) {}
    Bitmap(Bitmap&& other) noexcept
        : width(other.width), height(other.height), pixels(std::move(other.pixels)) {}
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    static std::uint64_t nextSerial();
};

}  // namespace display
