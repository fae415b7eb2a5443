/*
 * Paints the small objects and symbols of the game, sized mostly as fractions of the canvas or of
 * a given size. Potions and badges first draw their own container and then call emblem, which
 * hands two of its cases on to heart and star, so a change to those shapes shows up in all of
 * them. Bordered strokes are made by drawing one line twice, wide and dark first, then narrower in
 * colour. No method keeps state, and the clip set for the potion is undone before its emblem is
 * drawn.
 */
#include "tools/assetgen/PropPainter.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.141592653589793;
}

void PropPainter::star(const Canvas& c, double cx, double cy, double outer, double inner, int points, Rgba fill) const {
    cairo_t* cr = c.cr();
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, since y points down, and spaces the 2 * points corners evenly. Five
        // points give steps of 36 degrees, with even corners on the outer radius and odd ones on
        // the inner.
        const double a = -kPi / 2 + i * kPi / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    // The outline is 8 percent of the outer radius, so 50 gives 4; below 18.75 the minimum of 1.5
    // takes over.
    c.fillStroke(fill, palette::ink, std::max(1.5, outer * 0.08));
}

void PropPainter::fruit(const Canvas& c, Fruit kind) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    const double lw = 1.8;
    auto stem = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        c.stroke(palette::woodDark, 2);
    };
    switch (kind) {
        case Fruit::Cherry:
            // Both stems meet at (0.55w, 0.1h) and are drawn before the cherries, which cover
            // their lower ends.
            stem(w * 0.3, h * 0.6, w * 0.55, h * 0.1);
            stem(w * 0.72, h * 0.62, w * 0.55, h * 0.1);
            c.ellipse(w * 0.3, h * 0.68, w * 0.22, h * 0.22);
            c.fillStroke(palette::red, ink, lw);
            c.ellipse(w * 0.72, h * 0.7, w * 0.22, h * 0.22);
            c.fillStroke(palette::red.mix(palette::black, 0.15), ink, lw);
            break;
        case Fruit::Orange:
            c.ellipse(w * 0.5, h * 0.56, w * 0.4, h * 0.4);
            c.fillStroke(palette::orange, ink, lw);
            c.ellipse(w * 0.62, h * 0.14, w * 0.14, h * 0.07);
            c.fill(palette::leaf);
            break;
        case Fruit::Plum:
            c.ellipse(w * 0.5, h * 0.56, w * 0.36, h * 0.4);
            c.fillStroke(palette::purple, ink, lw);
            stem(w * 0.5, h * 0.18, w * 0.56, h * 0.04);
            break;
        case Fruit::Grapes:
            for (int i = 0; i < 6; ++i) {
                // Fills rows of three, two and one: i = 0 to 2, then 3 and 4, then 5.
                const int row = i < 3 ? 0 : (i < 5 ? 1 : 2);
                const int col = i < 3 ? i : (i < 5 ? i - 3 : 0);
                // Each row shifts right by 0.125w, half a column, so grapes sit between those
                // above. For i = 4, row and col are both 1 and the centre is (0.625w, 0.56h).
                const double x = w * (0.25 + col * 0.25 + row * 0.125), y = h * (0.32 + row * 0.24);
                c.ellipse(x, y, w * 0.14, h * 0.14);
                c.fillStroke(palette::leafLight, ink, 1.4);
            }
            stem(w * 0.5, h * 0.2, w * 0.5, h * 0.02);
            break;
    }
    // One gleam serves each kind of fruit, so a new shape has to cover this spot.
    c.ellipse(w * 0.36, h * 0.45, w * 0.06, h * 0.06);
    c.fill(palette::white.alpha(0.7));
}

void PropPainter::dropping(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w * 0.95, h * 0.55, w * 0.95, h - 2, w / 2, h - 2);
    // Mirrors the first curve and returns to the tip, which closes the drop without a separate
    // call.
    cairo_curve_to(cr, w * 0.05, h - 2, w * 0.05, h * 0.55, w / 2, 2);
    c.fillStroke(palette::brown, palette::ink, 2);
    c.ellipse(w * 0.38, h * 0.62, w * 0.1, h * 0.08);
    c.fill(palette::white.alpha(0.5));
}

void PropPainter::legs(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.2 + 0.3 * i);
        cairo_move_to(cr, x, 2);
        cairo_line_to(cr, x - w * 0.12, h * 0.5);
        cairo_line_to(cr, x - w * 0.02, h - 3);
        c.stroke(palette::ink, 2.4);
    }
}

// Draws centred on (cx, cy) with offsets as fractions of size, while most outline widths are fixed
// and look heavier on small emblems.
void PropPainter::emblem(const Canvas& c, Emblem e, double cx, double cy, double size) const {
    cairo_t* cr = c.cr();
    const Rgba ink = palette::ink;
    const double s = size;
    switch (e) {
        case Emblem::Bee:
            c.ellipse(cx, cy, s * 0.42, s * 0.3);
            c.fillStroke(palette::yellow, ink, 2);
            for (int i = -1; i <= 1; i += 2) {
                cairo_rectangle(cr, cx + i * s * 0.14 - s * 0.06, cy - s * 0.28, s * 0.12, s * 0.56);
                c.fill(ink);
            }
            c.ellipse(cx - s * 0.05, cy - s * 0.38, s * 0.22, s * 0.14);
            c.fillStroke(palette::white.alpha(0.85), ink, 1.5);
            break;
        case Emblem::Fly:
            c.ellipse(cx, cy + s * 0.05, s * 0.36, s * 0.24);
            c.fillStroke(palette::grey, ink, 2);
            c.ellipse(cx + s * 0.3, cy, s * 0.14, s * 0.14);
            c.fillStroke(palette::red, ink, 1.5);
            c.ellipse(cx - s * 0.05, cy - s * 0.28, s * 0.24, s * 0.14);
            c.fillStroke(palette::white.alpha(0.85), ink, 1.5);
            break;
        case Emblem::Lightning:
            cairo_move_to(cr, cx + s * 0.1, cy - s * 0.5);
            cairo_line_to(cr, cx - s * 0.3, cy + s * 0.08);
            cairo_line_to(cr, cx - s * 0.02, cy + s * 0.08);
            cairo_line_to(cr, cx - s * 0.12, cy + s * 0.5);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.1);
            cairo_line_to(cr, cx + s * 0.02, cy - s * 0.1);
            cairo_close_path(cr);
            c.fillStroke(palette::yellow, ink, 2);
            break;
        case Emblem::Tongue:
            cairo_move_to(cr, cx - s * 0.45, cy + s * 0.3);
            cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx, cy - s * 0.1, cx + s * 0.2, cy - s * 0.2);
            c.stroke(ink, s * 0.22);
            // Repeats the same curve over the dark one. The widths 0.22s and 0.14s leave a border
            // of 0.04s on each side, so both copies must keep the same points.
            cairo_move_to(cr, cx - s * 0.45, cy + s * 0.3);
            cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx, cy - s * 0.1, cx + s * 0.2, cy - s * 0.2);
            c.stroke(palette::tongue, s * 0.14);
            c.ellipse(cx + s * 0.26, cy - s * 0.24, s * 0.17, s * 0.17);
            c.fillStroke(palette::tongue, ink, 2);
            break;
        case Emblem::Target:
            // Goes from the largest disc to the smallest, as the reverse order would bury the
            // inner ones. The radii are 0.48s red, 0.32s white and 0.16s red.
            for (int i = 3; i >= 1; --i) {
                c.ellipse(cx, cy, s * 0.16 * i, s * 0.16 * i);
                c.fillStroke(i % 2 ? palette::red : palette::white, ink, 1.5);
            }
            break;
        case Emblem::Heart:
            heart(c, cx, cy, s, palette::red);
            break;
        case Emblem::Star:
            star(c, cx, cy, s * 0.5, s * 0.22, 5, palette::yellow);
            break;
    }
}

void PropPainter::heart(const Canvas& c, double cx, double cy, double size, Rgba colour) const {
    cairo_t* cr = c.cr();
    // Offsets below use half the size, while the outline width is taken from the full size.
    const double s = size / 2;
    cairo_move_to(cr, cx, cy + s * 0.85);
    // Runs from the bottom point up the left lobe to the notch at cy - 0.45s; the next curve
    // mirrors it back down.
    cairo_curve_to(cr, cx - s * 1.2, cy, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.95, cx + s * 1.2, cy, cx, cy + s * 0.85);
    cairo_close_path(cr);
    c.fillStroke(colour, palette::ink, std::max(1.5, size * 0.06));
    c.ellipse(cx - s * 0.42, cy - s * 0.3, s * 0.16, s * 0.12);
    c.fill(palette::white.alpha(0.7));
}

void PropPainter::potion(const Canvas& c, Rgba liquid, Emblem e) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    // Round flask with a cork.
    c.roundedRect(w * 0.38, h * 0.04, w * 0.24, h * 0.14, 3);
    c.fillStroke(palette::wood, ink, 2);
    c.roundedRect(w * 0.34, h * 0.16, w * 0.32, h * 0.2, 4);
    c.fillStroke(palette::white.alpha(0.6), ink, 2);
    c.ellipse(w * 0.5, h * 0.62, w * 0.42, h * 0.34);
    c.fillStroke(palette::white.alpha(0.6), ink, 2.5);
    cairo_save(cr);
    // The clip is 2 units smaller than the flask, which keeps the liquid off most of the glass
    // outline.
    c.ellipse(w * 0.5, h * 0.62, w * 0.42 - 2, h * 0.34 - 2);
    cairo_clip(cr);
    // The level is at 0.48h. The rectangle runs past the bottom on purpose, as the clip trims it
    // to the round flask.
    cairo_rectangle(cr, 0, h * 0.48, w, h);
    c.fill(liquid);
    cairo_restore(cr);
    emblem(c, e, w * 0.5, h * 0.66, std::min(w, h) * 0.42);
    c.ellipse(w * 0.3, h * 0.5, w * 0.06, h * 0.09);
    c.fill(palette::white.alpha(0.75));
}

void PropPainter::badge(const Canvas& c, Rgba colour, Emblem e) const {
    const double w = c.width(), h = c.height();
    // The margin of 3 holds half the outline, 1.5, and the shadow, which is shifted down by 2. A
    // 66 by 66 canvas gives r = 30, an inner ring of 24 and an emblem of 36.
    const double r = std::min(w, h) / 2 - 3;
    c.ellipse(w / 2, h / 2 + 2, r, r);
    c.fill(palette::black.alpha(0.25));
    c.ellipse(w / 2, h / 2, r, r);
    c.fillStroke(colour, palette::ink, 3);
    c.ellipse(w / 2, h / 2, r - 6, r - 6);
    c.stroke(palette::white.alpha(0.6), 2);
    emblem(c, e, w / 2, h / 2, r * 1.2);
}

void PropPainter::padlock(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    // With y pointing down, the arc from pi to 2 pi passes over the top. Its ends lie on the
    // body's upper edge, and the body painted later covers them.
    cairo_arc(cr, w / 2, h * 0.42, w * 0.28, kPi, 2 * kPi);
    c.stroke(ink, w * 0.16);
    cairo_arc(cr, w / 2, h * 0.42, w * 0.28, kPi, 2 * kPi);
    c.stroke(palette::greyLight, w * 0.09);
    c.roundedRect(w * 0.1, h * 0.42, w * 0.8, h * 0.54, w * 0.1);
    c.fillStroke(palette::gold, ink, std::max(2.0, w * 0.05));
    c.ellipse(w / 2, h * 0.62, w * 0.09, w * 0.09);
    c.fill(ink);
    cairo_rectangle(cr, w / 2 - w * 0.04, h * 0.64, w * 0.08, h * 0.18);
    c.fill(ink);
}

void PropPainter::stopwatch(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The crown is the tallest part: its top is 1.22r above the centre, or 0.488 of the shorter
    // side, just under half.
    const double r = std::min(w, h) * 0.4;
    const Rgba ink = palette::ink;
    c.roundedRect(w / 2 - r * 0.2, h / 2 - r * 1.22, r * 0.4, r * 0.25, 3);
    c.fillStroke(palette::red, ink, 2.5);
    c.ellipse(w / 2, h / 2 + r * 0.08, r, r);
    c.fillStroke(palette::red, ink, 3);
    // The countdown is written over the face in white, so the face is dark and its ticks
    // stay at the rim, clear of the digits.
    c.ellipse(w / 2, h / 2 + r * 0.08, r * 0.8, r * 0.8);
    c.fillStroke(ink.mix(palette::black, 0.25), palette::black, 2);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Ticks span 0.68r to 0.76r inside a face of 0.8r, 30 degrees apart. Digits therefore have
        // to stay within 0.68r of the dial's centre.
        cairo_move_to(cr, w / 2 + r * 0.68 * std::cos(a), h / 2 + r * 0.08 + r * 0.68 * std::sin(a));
        cairo_line_to(cr, w / 2 + r * 0.76 * std::cos(a), h / 2 + r * 0.08 + r * 0.76 * std::sin(a));
        c.stroke(palette::white.alpha(0.45), 2);
    }
}

void PropPainter::tongueStrip(const Canvas& c, Rgba colour) const {
    const double w = c.width(), h = c.height();
    // The bands do not change along x, so the strip keeps its look when stretched lengthwise. The
    // top and bottom fifths stay unpainted.
    cairo_rectangle(c.cr(), 0, h * 0.2, w, h * 0.6);
    c.fill(colour.mix(palette::black, 0.3));
    cairo_rectangle(c.cr(), 0, h * 0.28, w, h * 0.44);
    c.fill(colour);
    cairo_rectangle(c.cr(), 0, h * 0.34, w, h * 0.1);
    c.fill(palette::white.alpha(0.45));
}

void PropPainter::tongueTip(const Canvas& c, Rgba colour) const {
    const double w = c.width(), h = c.height();
    // A margin of 2 leaves room for the outer half of the outline, which is 3 wide.
    const double r = std::min(w, h) / 2 - 2;
    c.ellipse(w / 2, h / 2, r, r);
    c.fillStroke(colour, colour.mix(palette::black, 0.35), 3);
    c.ellipse(w / 2 - r * 0.3, h / 2 - r * 0.3, r * 0.3, r * 0.22);
    c.fill(palette::white.alpha(0.6));
}

void PropPainter::pullLine(const Canvas& c) const {
    const double w = c.width(), h = c.height();
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fill(palette::ink.alpha(0.5));
    // Dashes of 7 repeat every 12 units, leaving gaps of 5. A width that is a multiple of 12
    // repeats without a seam: 48 gives dashes at 0, 12, 24 and 36.
    for (double x = 0; x < w; x += 12) {
        cairo_rectangle(c.cr(), x, h * 0.25, 7, h * 0.5);
        c.fill(palette::white);
    }
}

void PropPainter::aimTarget(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double r = std::min(w, h) / 2 - 4;
    // The whole figure is drawn in ink before any yellow, so no dark border crosses a yellow line.
    // Widths 7 and 3.5 leave 1.75 of ink on each side.
    for (int pass = 0; pass < 2; ++pass) {
        const Rgba col = pass ? palette::yellow : palette::ink;
        const double lw = pass ? 3.5 : 7;
        c.ellipse(w / 2, h / 2, r * 0.85, r * 0.85);
        c.stroke(col, lw);
        c.ellipse(w / 2, h / 2, r * 0.4, r * 0.4);
        c.stroke(col, lw);
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2;
            // The four arms start at 0.55r, clear of the inner ring at 0.4r, and cross the outer
            // ring at 0.85r.
            cairo_move_to(cr, w / 2 + r * 0.55 * std::cos(a), h / 2 + r * 0.55 * std::sin(a));
            cairo_line_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
            c.stroke(col, lw);
        }
    }
    c.ellipse(w / 2, h / 2, 4, 4);
    c.fill(palette::red);
}

}  // namespace assetgen
