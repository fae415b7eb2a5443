/*
 * Wraps a cairo image surface: callers build a path, fill or stroke it, and read the finished
 * pixels as PNG, raw RGBA or JPEG. Fill and stroke consume the path, and one left unpainted is
 * added to by the next shape. The drawing methods are const because they change cairo's state
 * behind cr_, not the members. Pixels are held premultiplied by alpha; rgba() undoes that and
 * jpeg() builds on its result.
 */
#include "tools/assetgen/Canvas.hpp"

#include <stb/stb_image_write.h>

#include <string>

namespace assetgen {

// cr_ is made from surface_, so surface_ must be declared first in the class: members are
// initialised in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::source(Rgba c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::fill(Rgba c) const {
    source(c);
    cairo_fill(cr_);
}

// The fill keeps the path for the stroke, which is centred on the edge, so its inner half covers
// the fill.
void Canvas::fillStroke(Rgba f, Rgba s, double lw) const {
    source(f);
    cairo_fill_preserve(cr_);
    stroke(s, lw);
}

void Canvas::stroke(Rgba s, double lw) const {
    source(s);
    cairo_set_line_width(cr_, lw);
    cairo_stroke(cr_);
}

// Draws a unit circle under a scaled matrix; the restore comes before painting so that a later
// stroke keeps an even width. A radius of 0 becomes 0.01, as a zero scale puts the cairo context
// into an error state.
void Canvas::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx > 0 ? rx : 0.01, ry > 0 ? ry : 0.01);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 6.283185307179586);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}

// cairo_arc links each corner to the one before with a straight side, and closing the path adds
// the top. The sides stay uncrossed while r is at most half the shorter side.
void Canvas::roundedRect(double x, double y, double w, double h, double r) const {
    const double pi = 3.141592653589793;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr_, x + r, y + r, r, pi, 1.5 * pi);
    cairo_close_path(cr_);
}

void Canvas::linearFill(double x0, double y0, double x1, double y1, Rgba c0, Rgba c1) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

namespace {
void selectFace(cairo_t* cr, double size) {
    cairo_select_font_face(cr, Canvas::kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}
}  // namespace

double Canvas::textWidth(std::string_view s, double size) const {
    // cairo needs a terminating null, which a string_view does not promise.
    const std::string str(s);
    cairo_save(cr_);
    selectFace(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, str.c_str(), &e);
    cairo_restore(cr_);
    return e.x_advance;
}

// Centres the advance width on cx and the ink height on cy: with y_bearing -14 and height 18 the
// baseline is cy + 5, and the ink runs from cy - 9 to cy + 9. The fill goes over the outline,
// hiding its inner half.
void Canvas::text(std::string_view s, double cx, double cy, double size, Rgba fillColour, Rgba outline,
                  double outlineWidth) const {
    const std::string str(s);
    cairo_save(cr_);
    selectFace(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, str.c_str(), &e);
    cairo_new_path(cr_);
    cairo_move_to(cr_, cx - e.x_advance / 2, cy - (e.y_bearing + e.height / 2));
    cairo_text_path(cr_, str.c_str());
    if (outlineWidth > 0) {
        source(outline);
        cairo_set_line_width(cr_, outlineWidth);
        cairo_stroke_preserve(cr_);
    }
    fill(fillColour);
    cairo_restore(cr_);
}

void Canvas::paint(const Canvas& src, double x, double y) const {
    cairo_surface_flush(src.surface_);
    cairo_set_source_surface(cr_, src.surface_, x, y);
    cairo_paint(cr_);
}

namespace {
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void appendStb(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> Canvas::png() const {
    std::vector<std::uint8_t> out;
    cairo_surface_flush(surface_);
    cairo_surface_write_to_png_stream(surface_, appendBytes, &out);
    return out;
}

std::vector<std::uint8_t> Canvas::rgba() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        // ARGB32 pixels are native-endian words, so the shifts work on either byte order; rows are
        // stride bytes apart, which may exceed width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t px = row[x];
            const unsigned a = px >> 24;
            unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            // Divides alpha back out, rounded: alpha 128 with red 64 gives (16320 + 64) / 128 =
            // 128. Alpha 0 is skipped to avoid dividing by zero, and 255 needs no change.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * width_ + x) * 4];
            o[0] = static_cast<std::uint8_t>(r);
            o[1] = static_cast<std::uint8_t>(g);
            o[2] = static_cast<std::uint8_t>(b);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

std::vector<std::uint8_t> Canvas::jpeg(int quality) const {
    // Pictures saved as JPEG are opaque: flatten over black.
    const std::vector<std::uint8_t> px = rgba();
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_) * height_ * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(width_) * height_; i < n; ++i) {
        const unsigned a = px[i * 4 + 3];
        // Multiplying by alpha is blending over black; 128 at alpha 128 becomes (16384 + 127) /
        // 255 = 64.
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = static_cast<std::uint8_t>((px[i * 4 + c] * a + 127) / 255);
    }
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(appendStb, &out, width_, height_, 3, rgb.data(), quality);
    return out;
}

}  // namespace assetgen
