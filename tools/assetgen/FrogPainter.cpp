#include "tools/assetgen/FrogPainter.hpp"

#include <cmath>

namespace assetgen {

void FrogPainter::body(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgba ink = palette::ink;
    // Back legs folded on either side.
    for (int side = -1; side <= 1; side += 2) {
        const double cx = w / 2 + side * w * 0.33;
        c.ellipse(cx, h * 0.62, w * 0.15, h * 0.34);
        c.fillStroke(look_.skin, ink, 3);
        c.ellipse(cx + side * w * 0.02, h * 0.55, w * 0.07, h * 0.16);
        c.fill(look_.light.alpha(0.6));
        // Webbed foot.
        const double fx = cx + side * w * 0.08;
        cairo_move_to(cr, fx - side * 24, h - 6);
        for (int t = 0; t < 3; ++t) {
            cairo_line_to(cr, fx + side * (t * 12 - 6), h - 22 + t * 2);
            cairo_line_to(cr, fx + side * (t * 12), h - 4);
        }
        cairo_close_path(cr);
        c.fillStroke(look_.shade, ink, 2.5);
    }
    // Round body with a pale belly.
    c.ellipse(w / 2, h * 0.52, w * 0.3, h * 0.46);
    c.fillStroke(look_.skin, ink, 3);
    c.ellipse(w / 2, h * 0.6, w * 0.19, h * 0.34);
    c.fill(look_.belly);
    // Spots on the back.
    const double spots[][3] = {{-0.2, 0.3, 9}, {0.22, 0.26, 7}, {-0.3, 0.62, 6}, {0.3, 0.58, 8}};
    for (const auto& sp : spots) {
        c.ellipse(w / 2 + sp[0] * w, h * sp[1], sp[2], sp[2] * 0.8);
        c.fill(look_.shade);
    }
    // Front legs: short arms down the sides of the belly, hands flat on the ground.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = w / 2 + side * w * 0.21, x1 = w / 2 + side * w * 0.16;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x0, h * 0.3);
            cairo_curve_to(cr, x0 + side * 14, h * 0.55, x1 + side * 6, h * 0.75, x1, h - 12);
            c.stroke(pass ? look_.skin : ink, pass ? 14 : 20);
        }
        for (int toe = -1; toe <= 1; ++toe) {
            c.ellipse(x1 + toe * 9, h - 8, 7, 5);
            c.fillStroke(look_.light, ink, 2.2);
        }
    }
}

void FrogPainter::head(const Canvas& c, double turn, double mouth, double chew) const {
    cairo_t* cr = c.cr();
    const Rgba ink = palette::ink;
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_rotate(cr, turn);
    const double rx = 54 + 4 * chew, ry = 42;
    // Eye bumps on top, then the head over their lower halves.
    for (int side = -1; side <= 1; side += 2) {
        c.ellipse(side * 28, -32, 20, 20);
        c.fillStroke(look_.skin, ink, 3);
    }
    c.ellipse(0, 2, rx, ry);
    c.fillStroke(look_.skin, ink, 3);
    c.ellipse(0, 14, rx * 0.7, ry * 0.5);
    c.fill(look_.belly.alpha(0.55));
    for (int side = -1; side <= 1; side += 2) {
        c.ellipse(side * 28, -32, 15, 15);
        c.fillStroke(look_.eye, ink, 2);
        c.ellipse(side * 28, -36, 8, 9);  // pupils look along the shot, up in the head's frame
        c.fill(palette::ink);
        c.ellipse(side * 28 + 3, -40, 3, 3);
        c.fill(palette::white);
        c.ellipse(side * 14, -8, 3, 2);  // nostrils
        c.fill(look_.shade);
    }
    // Cheeks puff while chewing.
    if (chew > 0) {
        for (int side = -1; side <= 1; side += 2) {
            c.ellipse(side * (rx - 14), 12, 12 * chew + 2, 10 * chew + 2);
            c.fill(Rgba::hex(0xf49a9a, 0.7));
        }
    }
    // Mouth: a wide smile, opening into a pink gape with the tongue.
    if (mouth > 0.02) {
        cairo_move_to(cr, -36, 10);
        cairo_curve_to(cr, -20, 10 + 30 * mouth, 20, 10 + 30 * mouth, 36, 10);
        cairo_curve_to(cr, 20, 12, -20, 12, -36, 10);
        cairo_close_path(cr);
        c.fillStroke(palette::tongueDark, ink, 2.5);
        c.ellipse(0, 12 + 14 * mouth, 14, 6 * mouth + 1);
        c.fill(palette::tongue);
    } else {
        cairo_move_to(cr, -38, 8);
        cairo_curve_to(cr, -18, 24, 18, 24, 38, 8);
        c.stroke(ink, 3);
    }
    cairo_restore(cr);
}

}  // namespace assetgen
