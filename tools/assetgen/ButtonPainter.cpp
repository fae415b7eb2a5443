/*
 * Draws a button in layers from back to front: shadow, shaded face, ink outline, inner highlight,
 * then an icon or a caption, then an optional slash. paint() takes its measures from the canvas
 * size and hands the icon to icon(), which draws in fractions of the size it is given. Canvas
 * fills and strokes use up the current path, so a shape needed by a second layer is built again.
 */
#include "tools/assetgen/ButtonPainter.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.141592653589793;
}

void ButtonPainter::paint(const Canvas& c, const ButtonLook& look) const {
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    // Insets the outline from the canvas edge and moves it down by dy. The pill gives up 4 more
    // units of height, which leaves the shadow room below: h 60 with inset 3 makes it 50 high.
    auto shape = [&](double inset, double dy) {
        if (look.round) {
            const double r = std::min(w, h) / 2 - inset;
            c.ellipse(w / 2, h / 2 + dy, r, r);
        } else {
            c.roundedRect(inset, inset + dy, w - 2 * inset, h - 2 * inset - 4, (h - 2 * inset) / 2.2);
        }
    };
    shape(3, 3);
    c.fill(palette::black.alpha(0.3));
    shape(3, 0);
    c.linearFill(0, 0, 0, h, look.face.mix(palette::white, 0.35), look.face.mix(palette::black, 0.15));
    shape(3, 0);
    c.stroke(ink, 4);
    // The ink line, 4 wide and centred on inset 3, ends at 5; this one starts at 8 - 1.25 = 6.75
    // and, even moved up by 1, stays clear of it.
    shape(8, -1);
    c.stroke(palette::white.alpha(0.5), 2.5);
    if (look.icon != Icon::None) {
        icon(c, look.icon, w / 2, h / 2 - 1, std::min(w, h) * 0.5);
    } else {
        // Text width is taken at size 1 and scaled. For w 240, h 80 and a unit width of 8, height
        // allows 33.6 and width 200 / 8 = 25, so 25 wins. The floor of 1.0 keeps an empty caption
        // from dividing by zero.
        const double size = std::min(h * 0.42, (w - 40) / std::max(1.0, c.textWidth(look.caption, 1.0)));
        c.text(look.caption, w / 2, h / 2 - 2, size, palette::white, ink, size * 0.18);
    }
    if (look.crossed) {
        const double r = std::min(w, h) * 0.3;
        cairo_move_to(c.cr(), w / 2 - r, h / 2 - r);
        cairo_line_to(c.cr(), w / 2 + r, h / 2 + r);
        // Ink at 10 under red at 5.5 leaves a rim of 2.25 on each side.
        c.stroke(ink, 10);
        cairo_move_to(c.cr(), w / 2 - r, h / 2 - r);
        cairo_line_to(c.cr(), w / 2 + r, h / 2 + r);
        c.stroke(palette::red, 5.5);
    }
}

void ButtonPainter::icon(const Canvas& c, Icon icon, double cx, double cy, double s) const {
    cairo_t* cr = c.cr();
    const Rgba ink = palette::ink, fill = palette::white;
    // Every icon is built as a path, outlined in ink and filled in white (or stroked twice).
    auto fillIt = [&] { c.fillStroke(fill, ink, std::max(2.0, s * 0.07)); };
    // Runs path twice because the first stroke clears it. The wider ink pass leaves a rim of s *
    // 0.05 on either side of the white.
    auto strokeIt = [&](double lw, auto path) {
        path();
        c.stroke(ink, lw + s * 0.1);
        path();
        c.stroke(fill, lw);
    };
    switch (icon) {
        case Icon::None:
            break;
        case Icon::Pause:
            c.roundedRect(cx - s * 0.36, cy - s * 0.4, s * 0.24, s * 0.8, s * 0.06);
            c.roundedRect(cx + s * 0.12, cy - s * 0.4, s * 0.24, s * 0.8, s * 0.06);
            fillIt();
            break;
        case Icon::Play:
            cairo_move_to(cr, cx - s * 0.28, cy - s * 0.42);
            cairo_line_to(cr, cx + s * 0.42, cy);
            cairo_line_to(cr, cx - s * 0.28, cy + s * 0.42);
            cairo_close_path(cr);
            fillIt();
            break;
        case Icon::Next:
            for (int i = 0; i < 2; ++i) {
                // The second arrow starts at -0.02 s, just before the first one's tip at 0, so the
                // two fill as one shape.
                const double x = cx - s * 0.4 + i * s * 0.38;
                cairo_move_to(cr, x, cy - s * 0.36);
                cairo_line_to(cr, x + s * 0.4, cy);
                cairo_line_to(cr, x, cy + s * 0.36);
                cairo_close_path(cr);
            }
            fillIt();
            break;
        case Icon::Repeat:
            // The ring sweeps from -63 to 261 degrees, leaving a gap of 36 at the top; the
            // arrowhead is drawn afterwards over the end on the right.
            strokeIt(s * 0.16, [&] { cairo_arc(cr, cx, cy, s * 0.32, -kPi * 0.35, kPi * 1.45); });
            cairo_move_to(cr, cx + s * 0.1, cy - s * 0.52);
            cairo_line_to(cr, cx + s * 0.46, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.14, cy - s * 0.1);
            cairo_close_path(cr);
            fillIt();
            break;
        case Icon::Close:
            // Both strokes share one path; drawn one by one, the second's ink would cut across the
            // first's white.
            strokeIt(s * 0.18, [&] {
                cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
                cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
                cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
                cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
            });
            break;
        case Icon::Info:
            c.ellipse(cx, cy - s * 0.34, s * 0.11, s * 0.11);
            fillIt();
            c.roundedRect(cx - s * 0.1, cy - s * 0.14, s * 0.2, s * 0.56, s * 0.05);
            fillIt();
            break;
        case Icon::Music:
            c.ellipse(cx - s * 0.22, cy + s * 0.28, s * 0.15, s * 0.12);
            c.ellipse(cx + s * 0.26, cy + s * 0.18, s * 0.15, s * 0.12);
            fillIt();
            strokeIt(s * 0.08, [&] {
                cairo_move_to(cr, cx - s * 0.1, cy + s * 0.26);
                cairo_line_to(cr, cx - s * 0.1, cy - s * 0.34);
                cairo_line_to(cr, cx + s * 0.38, cy - s * 0.44);
                cairo_line_to(cr, cx + s * 0.38, cy + s * 0.16);
            });
            break;
        case Icon::Sound:
            cairo_move_to(cr, cx - s * 0.42, cy - s * 0.14);
            cairo_line_to(cr, cx - s * 0.22, cy - s * 0.14);
            cairo_line_to(cr, cx + s * 0.04, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.04, cy + s * 0.38);
            cairo_line_to(cr, cx - s * 0.22, cy + s * 0.14);
            cairo_line_to(cr, cx - s * 0.42, cy + s * 0.14);
            cairo_close_path(cr);
            fillIt();
            strokeIt(s * 0.07, [&] {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + s * 0.04, cy, s * 0.22, -0.7, 0.7);
                // Without a new sub-path, cairo_arc would join this arc to the end of the first
                // with a line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + s * 0.04, cy, s * 0.38, -0.7, 0.7);
            });
            break;
        case Icon::Gear:
            for (int i = 0; i < 16; ++i) {
                // Even steps are teeth, odd ones valleys, each pi / 8 wide. Step 0 ends at pi /
                // 16, where step 1 begins, so cairo_arc's joining line forms the flank of the
                // tooth.
                const double a = i * kPi / 8;
                const double r = i % 2 ? s * 0.32 : s * 0.45;
                if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
                cairo_arc(cr, cx, cy, r, a - kPi / 16, a + kPi / 16);
            }
            cairo_close_path(cr);
            fillIt();
            c.ellipse(cx, cy, s * 0.13, s * 0.13);
            c.fillStroke(palette::button, ink, 2);
            break;
        case Icon::Share:
            strokeIt(s * 0.08, [&] {
                cairo_move_to(cr, cx + s * 0.28, cy - s * 0.28);
                cairo_line_to(cr, cx - s * 0.26, cy);
                cairo_line_to(cr, cx + s * 0.28, cy + s * 0.28);
            });
            // The discs come after the links and cover their ends.
            for (auto [x, y] : {std::pair{0.28, -0.28}, {-0.26, 0.0}, {0.28, 0.28}}) {
                c.ellipse(cx + s * x, cy + s * y, s * 0.15, s * 0.15);
                fillIt();
            }
            break;
        case Icon::Home:
            cairo_move_to(cr, cx, cy - s * 0.45);
            cairo_line_to(cr, cx + s * 0.45, cy - s * 0.02);
            cairo_line_to(cr, cx + s * 0.3, cy - s * 0.02);
            cairo_line_to(cr, cx + s * 0.3, cy + s * 0.4);
            cairo_line_to(cr, cx - s * 0.3, cy + s * 0.4);
            cairo_line_to(cr, cx - s * 0.3, cy - s * 0.02);
            cairo_line_to(cr, cx - s * 0.45, cy - s * 0.02);
            cairo_close_path(cr);
            fillIt();
            break;
    }
}

}  // namespace assetgen
