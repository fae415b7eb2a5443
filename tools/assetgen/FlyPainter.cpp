/*
 * Paints one side view of an insect in a 100 by 100 unit box; the look picks shape and colours,
 * and the pose bends the parts. The transform is set first, then parts go down from back to front:
 * glow, far wing, legs, abdomen, thorax, head, near wing. That order hides the hips and the
 * joints, so moving a step changes what covers what.
 */
#include "tools/assetgen/FlyPainter.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.141592653589793;

// Adds an ellipse with one end at the root and length as its full reach. Cairo's restore brings
// back the transform but keeps the path, so the caller fills it afterwards.
void wingShape(const Canvas& c, double rootX, double rootY, double angle, double length, double width) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, rootX, rootY);
    cairo_rotate(cr, angle);
    c.ellipse(length / 2, 0, length / 2, width / 2);
    cairo_restore(cr);
}
}  // namespace

void FlyPainter::paint(const Canvas& c, double x, double y, double w, double h, const FlyLook& look,
                       const FlyPose& pose) const {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Work in a 100 x 100 box, scaled uniformly and centred in the given box.
    const double s = std::min(w, h) / 100.0;
    // Cairo applies the last transform to a point first: shift by -50, flip if dead, scale, then
    // move to the box centre. The flip therefore turns the fly about its own middle, and (50, 50)
    // stays on the centre.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, s, s);
    if (pose.dead) cairo_scale(cr, 1, -1);
    cairo_translate(cr, -50, -50);
    const double lw = 2.6;
    const Rgba ink = palette::ink;

    if (look.glow.a > 0) {
        cairo_pattern_t* g = cairo_pattern_create_radial(55, 52, 4, 55, 52, 50);
        cairo_pattern_add_color_stop_rgba(g, 0, look.glow.r, look.glow.g, look.glow.b, look.glow.a);
        cairo_pattern_add_color_stop_rgba(g, 1, look.glow.r, look.glow.g, look.glow.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 55, 52, 50, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }

    // Wings behind the body: the far wing first, a little darker.
    const double wl = 36 * look.wingLength;
    const double beat = std::sin(2 * kPi * pose.wingPhase);
    // Y points down, so negative angles raise the wing. A beat swings it between about -2.77 and
    // -1.27 radians; folded wings rest at -2.89, nearly straight back, and ignore the phase.
    const double wingAngle = pose.folded ? -kPi + 0.25 : -kPi / 2 - 0.45 + 0.75 * beat;
    wingShape(c, 57, 44, wingAngle + 0.35, wl * 0.9, 15);
    c.fillStroke(look.wing.mix(palette::greyLight, 0.3), ink.alpha(0.7), 1.6);

    // Legs: three pairs under the thorax, swinging a little.
    const double ll = look.legLength;
    for (int i = 0; i < 3; ++i) {
        const double hipX = 52 + i * 6, hipY = 60;
        const double kneeX = hipX - 6 + i * 5 + pose.legSwing * 3, kneeY = hipY + 10 * ll;
        // Swing adds up along the leg: 3 units at the knee, 3 + 4 = 7 at the foot. legLength
        // stretches only the downward drop.
        const double footX = kneeX - 4 + i * 4 + pose.legSwing * 4, footY = kneeY + 10 * ll;
        cairo_move_to(cr, hipX, hipY);
        cairo_line_to(cr, kneeX, kneeY);
        cairo_line_to(cr, footX, footY);
        c.stroke(ink, 2.2);
    }

    // Abdomen, tilted down and forward while stinging.
    cairo_save(cr);
    cairo_translate(cr, 50, 54);
    cairo_rotate(cr, -0.6 * pose.sting);
    const double ar = 22 * look.abdomenLength * (1 + 0.15 * pose.swell);
    const double ah = 14 * look.abdomenWidth * (1 + 0.45 * pose.swell);
    // A piece of a split fly keeps the front of its abdomen, broken off along a jagged edge.
    if (look.half) {
        cairo_move_to(cr, -ar * 0.9, -ah - 4);
        // Seven points step from -ah to ah, alternating 4 units either side of -0.9ar. The clip
        // holds until the restore after the spots, so it cuts the stripes too and hides a stinger,
        // which lies beyond the edge.
        for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -ar * 0.9 + (i % 2 ? 4 : -4), -ah + i * ah / 3);
        cairo_line_to(cr, 20, ah + 4);
        cairo_line_to(cr, 20, -ah - 4);
        cairo_close_path(cr);
        cairo_clip(cr);
    }
    {
        if (look.stinger) {
            const double sl = 6 + 8 * pose.sting;
            cairo_move_to(cr, -2 * ar + 4, -3);
            cairo_line_to(cr, -2 * ar - sl, 1);
            cairo_line_to(cr, -2 * ar + 4, 4);
            cairo_close_path(cr);
            c.fillStroke(ink, ink, 1.5);
        }
        c.ellipse(-ar + 2, 2, ar, ah);
        const Rgba abdomen = look.belly.mix(palette::red, 0.7 * pose.swell);
        c.fillStroke(abdomen, ink, lw);
        if (look.stripes > 0) {
            cairo_save(cr);
            c.ellipse(-ar + 2, 2, ar, ah);
            cairo_clip(cr);
            for (int i = 0; i < look.stripes; ++i) {
                // With ar 22 and 3 stripes the pitch is 44 / 3.6 = 12.2 and the first stripe
                // starts near -34.7, leaving plain belly at the tail end.
                const double sx = -2 * ar + 2 + (i + 0.6) * (2 * ar / (look.stripes + 0.6));
                cairo_rectangle(cr, sx, -ah - 2, ar / (look.stripes + 1.2), 2 * ah + 6);
                c.fill(look.stripe);
            }
            cairo_restore(cr);
            // The stripes paint over the inner half of the outline, so it is stroked again once
            // their clip is lifted.
            c.ellipse(-ar + 2, 2, ar, ah);
            c.stroke(ink, lw);
        }
        if (look.spots) {
            for (int i = 0; i < 3; ++i) {
                c.ellipse(-ar * (0.5 + 0.45 * i), -2 + (i % 2) * 5, 2.6, 2.6);
                c.fill(palette::white.alpha(0.8));
            }
        }
    }
    cairo_restore(cr);

    // Thorax and head.
    c.ellipse(59, 52, 13, 12);
    c.fillStroke(look.body, ink, lw);
    if (look.seam) {
        cairo_move_to(cr, 48, 34);
        cairo_line_to(cr, 52, 44);
        cairo_line_to(cr, 46, 52);
        cairo_line_to(cr, 52, 62);
        cairo_line_to(cr, 47, 70);
        const double dash[] = {3, 2.5};
        cairo_set_dash(cr, dash, 2, 0);
        c.stroke(palette::white, 2);
        // The dash setting stays on the context, so the outlines that follow would come out broken
        // without this reset.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    c.ellipse(76, 52, 11, 11);
    c.fillStroke(look.head, ink, lw);
    // Big compound eye.
    c.ellipse(80, 48, 7.5, 8);
    c.fillStroke(look.eye, ink, 1.8);
    if (pose.dead) {
        cairo_move_to(cr, 76, 44);
        cairo_line_to(cr, 84, 52);
        cairo_move_to(cr, 84, 44);
        cairo_line_to(cr, 76, 52);
        c.stroke(palette::white, 2.2);
    } else {
        c.ellipse(82, 45.5, 2.4, 2.4);
        c.fill(palette::white.alpha(0.9));
    }
    // Antennae.
    cairo_move_to(cr, 80, 41);
    cairo_curve_to(cr, 82, 34, 86, 31, 90, 30);
    c.stroke(ink, 1.8);
    if (look.proboscis) {
        cairo_move_to(cr, 84, 58);
        cairo_line_to(cr, 98, 70);
        c.stroke(ink, 2.4);
    }

    // Near wing in front of the body, translucent so the body shows through.
    wingShape(c, 56, 44, wingAngle, wl, 17);
    c.fillStroke(look.wing, ink.alpha(0.8), 1.8);
    // The highlight shares the near wing's root and angle, so it follows the beat.
    wingShape(c, 56, 44, wingAngle, wl * 0.7, 4);
    c.fill(palette::white.alpha(0.5));
    cairo_restore(cr);
}

}  // namespace assetgen
