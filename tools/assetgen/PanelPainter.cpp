/*
 * Paints boards, ribbons and outlined words that adapt to the canvas size. Text is fitted the same
 * way throughout: its width is measured at size 1, the free width is divided by that, and a limit
 * taken from the height caps the result. Shadows go down first, then faces, outlines and text.
 */
#include "tools/assetgen/PanelPainter.hpp"

#include <algorithm>

namespace assetgen {

void PanelPainter::board(const Canvas& c, Rgba face, const std::vector<std::string>& labels, double labelWidth) const {
    const double w = c.width(), h = c.height();
    c.roundedRect(4, 6, w - 8, h - 8, 16);
    c.fill(palette::black.alpha(0.3));
    c.roundedRect(3, 3, w - 8, h - 8, 16);
    c.linearFill(0, 0, 0, h, face.mix(palette::white, 0.2), face.mix(palette::black, 0.2));
    c.roundedRect(3, 3, w - 8, h - 8, 16);
    c.stroke(palette::ink, 4);
    c.roundedRect(9, 9, w - 20, h - 20, 11);
    c.stroke(palette::white.alpha(0.35), 2);
    if (labels.empty()) return;
    const double row = (h - 10) / static_cast<double>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // With h = 110 and two labels a row is 50, so the cap is 25. A label 8 wide at size 1 with
        // labelWidth 184 gets 160 / 8 = 20. The floor of 1.0 avoids dividing by zero for an empty
        // label.
        const double size = std::min(row * 0.5, (labelWidth - 24) / std::max(1.0, c.textWidth(labels[i], 1.0)));
        const double tw = c.textWidth(labels[i], size);
        // Adding half the measured width to 14 lines up every label's left edge.
        c.text(labels[i], 14 + tw / 2, 5 + row * (i + 0.5), size, palette::yellow, palette::ink, 3);
    }
}

void PanelPainter::banner(const Canvas& c, Rgba face, const std::string& text) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink, dark = face.mix(palette::black, 0.35);
    // Ribbon tails behind the band.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = side < 0 ? 4 : w - 4, x1 = side < 0 ? w * 0.14 : w * 0.86;
        cairo_move_to(cr, x0, h * 0.3);
        cairo_line_to(cr, x1, h * 0.3);
        cairo_line_to(cr, x1, h * 0.95);
        cairo_line_to(cr, x0, h * 0.95);
        // Subtracting side moves this point inwards on both ends, cutting the ribbon's notch.
        cairo_line_to(cr, x0 - side * w * 0.05, h * 0.62);
        cairo_close_path(cr);
        c.fillStroke(dark, ink, 3);
    }
    c.roundedRect(w * 0.08, h * 0.08, w * 0.84, h * 0.72, 10);
    c.linearFill(0, 0, 0, h, face.mix(palette::white, 0.25), face);
    c.roundedRect(w * 0.08, h * 0.08, w * 0.84, h * 0.72, 10);
    c.stroke(ink, 4);
    const double size = std::min(h * 0.42, (w * 0.74) / std::max(1.0, c.textWidth(text, 1.0)));
    c.text(text, w / 2, h * 0.44, size, palette::white, ink, size * 0.16);
}

void PanelPainter::caption(const Canvas& c, const std::string& text, Rgba fill, Rgba outline) const {
    const double w = c.width(), h = c.height();
    const double size = std::min(h * 0.72, (w - 12) / std::max(1.0, c.textWidth(text, 1.0)));
    c.text(text, w / 2 + 2, h / 2 + 3, size, palette::black.alpha(0.35), palette::black.alpha(0.35), size * 0.2);
    c.text(text, w / 2, h / 2, size, fill, outline, size * 0.2);
}

void PanelPainter::shade(const Canvas& c, double alpha) const {
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fill(palette::black.alpha(alpha));
}

}  // namespace assetgen
