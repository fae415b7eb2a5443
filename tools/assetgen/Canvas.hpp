#pragma once
// A cairo image surface with the few drawing helpers the painters share.
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/assetgen/Palette.hpp"

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void source(Rgba c) const;
    void fill(Rgba c) const;                        // fills and clears the current path
    void fillStroke(Rgba f, Rgba s, double lw) const;  // fills, outlines, clears the path
    void stroke(Rgba s, double lw) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    void roundedRect(double x, double y, double w, double h, double r) const;
    void linearFill(double x0, double y0, double x1, double y1, Rgba c0, Rgba c1) const;

    // Text of the game's display face, centred on (cx, cy); an outline of outlineWidth under it.
    void text(std::string_view s, double cx, double cy, double size, Rgba fill, Rgba outline = {0, 0, 0, 0},
              double outlineWidth = 0) const;
    double textWidth(std::string_view s, double size) const;

    void paint(const Canvas& src, double x, double y) const;

    std::vector<std::uint8_t> png() const;
    std::vector<std::uint8_t> jpeg(int quality) const;
    // Straight (not premultiplied) RGBA bytes, row after row.
    std::vector<std::uint8_t> rgba() const;

    static constexpr const char* kFace = "Comfortaa";

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen
