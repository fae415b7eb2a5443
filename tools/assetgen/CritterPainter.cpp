/*
 * Paints three animals as layered vector shapes and keeps no state between calls. Each method
 * turns the phase into a sine or cosine, so phases 0 and 1 give the same picture and a clip can
 * loop. Limbs and wings are painted first, and the body then covers their roots. The dragonfly is
 * laid out in fixed units and scaled to fit, while the other two take most of their sizes from the
 * canvas.
 */
#include "tools/assetgen/CritterPainter.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.141592653589793;
}

void CritterPainter::dragonfly(const Canvas& c, Rgba body, Rgba accent, double phase, bool dead) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The figure lives in a 160 by 110 box around the origin, and the smaller ratio fits it whole.
    // A 320 by 110 canvas gives min(2, 1) = 1 and leaves room at the sides.
    const double s = std::min(w / 160.0, h / 110.0);
    cairo_scale(cr, s, s);
    if (dead) cairo_scale(cr, 1, -1);
    // Four long wings spread from the thorax; seen from above a beat shortens and widens them,
    // fore and hind pairs out of step.
    for (int pair = 0; pair < 2; ++pair) {
        const double rootX = 14 - pair * 12;
        const double swing = dead ? 0 : std::cos(2 * kPi * phase + pair * kPi);
        // This is half the wing: 26 at swing 1, about 14.6 at swing -1. The ellipse is centred one
        // half-length from the root, so the wing reaches from 52 down to 29 units out.
        const double length = dead ? 20 : 26 * (0.78 + 0.22 * swing);
        const double width = dead ? 6 : 8.5 - pair + 2.5 * (1 - std::abs(swing));
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, rootX, 0);
            // A quarter turn points straight out sideways; the hind pair leans further back, and
            // 2.4 radians lays dead wings towards the tail. Multiplying by side mirrors the angle
            // across the body.
            const double sweep = dead ? 2.4 : kPi / 2 + (pair ? 0.28 : -0.08) + 0.12 * swing;
            cairo_rotate(cr, side * sweep);
            c.ellipse(length, 0, length, width);
            c.fillStroke(palette::wing.mix(accent, 0.15), ink.alpha(0.75), 1.6);
            cairo_move_to(cr, 4, 0);
            cairo_line_to(cr, 2 * length - 4, 0);
            c.stroke(ink.alpha(0.35), 1);
            cairo_restore(cr);
        }
    }
    // Long segmented tail to the left.
    for (int i = 0; i < 7; ++i) {
        // Segments are 12 long but 9.5 apart, so neighbours overlap by 2.5 and the tail shows no
        // gaps. The last one ends at x = -73, inside the box edge at -80.
        c.ellipse(-10 - i * 9.5, 0, 6, 4.2 - i * 0.25);
        c.fillStroke(i % 2 ? accent : body, ink, 1.8);
    }
    // Thorax and big-eyed head.
    c.ellipse(12, 0, 13, 9);
    c.fillStroke(body, ink, 2.4);
    c.ellipse(30, 0, 9, 11);
    c.fillStroke(body.mix(palette::white, 0.2), ink, 2.4);
    for (int side = -1; side <= 1; side += 2) {
        c.ellipse(34, side * 7, 7, 6);
        c.fillStroke(accent.mix(palette::white, 0.1), ink, 1.8);
        if (!dead) {
            c.ellipse(36, side * 8, 2, 2);
            c.fill(palette::white);
        }
    }
    cairo_restore(cr);
}

void CritterPainter::spider(const Canvas& c, double phase, bool dead) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    const Rgba body = Rgba::hex(0x4a3a5c), mark = palette::orange;
    const double cx = w / 2, cy = h * 0.55, r = std::min(w, h) * 0.2;
    if (!dead) {
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx, cy - r);
        c.stroke(palette::white.alpha(0.9), 2);
    }
    // Eight legs, bent, wiggling out of phase.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            // The offset of 1.3 radians per leg keeps the four on a side from moving together.
            // Left and right legs share the value and stay mirrored.
            const double wig = std::sin(2 * kPi * phase + i * 1.3) * (dead ? 0 : 0.12);
            const double a = (-0.9 + i * 0.55 + wig) ;
            const double kx = cx + side * r * 1.55 * std::cos(a), ky = cy + r * 1.4 * std::sin(a) - r * 0.5;
            const double fx = cx + side * r * 2.3 * std::cos(a * 0.8 + 0.3), fy = cy + r * 1.9 * std::sin(a + 0.5) + r * 0.4;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, kx, ky);
            // Dead legs fold in: the foot goes halfway back to the centre line and 0.6r below the
            // knee.
            cairo_line_to(cr, dead ? (kx + cx) / 2 : fx, dead ? ky + r * 0.6 : fy);
            c.stroke(ink, std::max(2.0, r * 0.16));
        }
    c.ellipse(cx, cy + r * 0.35, r, r * 1.05);
    c.fillStroke(body, ink, 2.5);
    c.ellipse(cx, cy + r * 0.45, r * 0.35, r * 0.45);
    c.fill(mark);
    c.ellipse(cx, cy - r * 0.7, r * 0.6, r * 0.5);
    c.fillStroke(body.mix(palette::white, 0.15), ink, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        c.ellipse(cx + side * r * 0.25, cy - r * 0.78, r * 0.16, r * 0.18);
        c.fill(palette::white);
        if (dead) continue;
        c.ellipse(cx + side * r * 0.25, cy - r * 0.74, r * 0.08, r * 0.09);
        c.fill(ink);
    }
}

void CritterPainter::turtle(const Canvas& c, double phase) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    const Rgba skin = Rgba::hex(0x8fbf5a), shell = Rgba::hex(0x6b7f2a), plate = Rgba::hex(0xa7a040);
    const double stroke = std::sin(2 * kPi * phase);
    const double cx = w * 0.46, cy = h * 0.52;
    // Flippers: back pair swings opposite to the front pair.
    const double flippers[][3] = {{0.28, 0.2, 1}, {-0.3, 0.2, -1}};
    for (const auto& f : flippers) {
        cairo_save(cr);
        cairo_translate(cr, cx + f[0] * w, cy + f[1] * h);
        // The angle runs from 0 to 1 radian. At phase 0.25 stroke is 1, so the front flipper
        // stands at 1 while the back one is at 0.
        cairo_rotate(cr, 0.5 + 0.5 * stroke * f[2]);
        c.ellipse(w * 0.07, 0, w * 0.09, h * 0.08);
        c.fillStroke(skin, ink, 2.5);
        cairo_restore(cr);
    }
    // Short tail behind the shell.
    cairo_move_to(cr, w * 0.06, cy + h * 0.06);
    cairo_line_to(cr, w * 0.1, cy - h * 0.02);
    cairo_line_to(cr, w * 0.14, cy + h * 0.1);
    cairo_close_path(cr);
    c.fillStroke(skin, ink, 2);
    // Head stretched forward, bobbing.
    c.ellipse(w * 0.86, cy - h * 0.02 + stroke * 2, w * 0.1, h * 0.13);
    c.fillStroke(skin, ink, 2.5);
    c.ellipse(w * 0.9, cy - h * 0.06 + stroke * 2, 4, 4);
    c.fill(ink);
    // Domed shell with plates.
    cairo_move_to(cr, cx - w * 0.38, cy + h * 0.12);
    // Both control points sit at cy - 0.48h, but the curve peaks at only cy - 0.33h, which is
    // 0.19h below the top edge.
    cairo_curve_to(cr, cx - w * 0.34, cy - h * 0.48, cx + w * 0.34, cy - h * 0.48, cx + w * 0.38, cy + h * 0.12);
    cairo_close_path(cr);
    c.fillStroke(shell, ink, 3);
    for (int i = -1; i <= 1; ++i) {
        c.ellipse(cx + i * w * 0.2, cy - h * 0.14 + std::abs(i) * h * 0.06, w * 0.08, h * 0.1);
        c.fillStroke(plate, ink.alpha(0.6), 2);
    }
    c.roundedRect(cx - w * 0.4, cy + h * 0.08, w * 0.8, h * 0.1, h * 0.05);
    c.fillStroke(plate.mix(palette::sand, 0.5), ink, 2.5);
    // Small ripple lines under the turtle.
    for (int i = 0; i < 3; ++i) {
        const double rx = w * (0.15 + 0.3 * i) + stroke * 4;
        cairo_move_to(cr, rx, h * 0.92);
        cairo_curve_to(cr, rx + 10, h * 0.86, rx + 20, h * 0.98, rx + 30, h * 0.92);
        c.stroke(palette::white.alpha(0.7), 2);
    }
}

}  // namespace assetgen
