/*
 * Paints wide scenery onto a Canvas through cairo, back to front, so the order of the drawing
 * calls decides what hides what. Two local helpers draw a lily pad and a reed, and the painter's
 * methods reuse them at different sizes, colours and squashes. Details are strewn by a small
 * seeded number generator made afresh in each method that needs one, so a picture depends on its
 * seed and on the sequence of draws. An extra draw in the middle of a method shifts whatever is
 * scattered after it.
 */
#include "tools/assetgen/ScenePainter.hpp"

#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.141592653589793;

// Small deterministic generator for scattering details.
class Scatter {
public:
    // Multiplying by a large odd constant spreads neighbouring seeds far apart. The + 1 matters
    // for seed 0: a zero state would stay zero through the shifts below and yield 0 for ever.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // A xorshift step on 32 bits. The low 24 bits divided by 2^24 give a value from 0 up to but
    // not including 1, so `a + next() * b` stays below a + b for positive b.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xFFFFFF) / double(0x1000000);
    }

private:
    std::uint32_t state_;
};

void lilyPad(const Canvas& c, double x, double y, double r, Rgba colour) {
    cairo_t* cr = c.cr();
    // A narrow slit to the centre and a few veins: a wide wedge reads as a mouth.
    cairo_move_to(cr, x, y);
    // The arc leaves out 0.16 radians, about 9 degrees, on the right-hand side. Because the path
    // began at the centre, cairo joins the centre to the arc's start, and closing the path draws
    // the slit's other edge.
    cairo_arc(cr, x, y, r, 0.14, 2 * kPi - 0.02);
    cairo_close_path(cr);
    c.fillStroke(colour, colour.mix(palette::black, 0.4), 2);
    for (const double a : {1.3, 2.5, 3.7, 4.9}) {
        cairo_move_to(cr, x + r * 0.12 * std::cos(a), y + r * 0.12 * std::sin(a));
        cairo_line_to(cr, x + r * 0.8 * std::cos(a), y + r * 0.8 * std::sin(a));
    }
    // The four veins are one path and are stroked together. The floor of 1 keeps them visible on
    // small pads: radius 14 would give a width of 0.7, while radius 40 gives 2.
    c.stroke(colour.mix(palette::black, 0.25).alpha(0.6), std::max(1.0, r * 0.05));
}

// A blade 8 wide at its foot that tapers to a point at (x + lean, baseY - height). Y grows
// downwards, so the height is subtracted; a negative lean bends the blade left. The second curve
// retraces the first a few units to the right.
void reed(const Canvas& c, double x, double baseY, double height, double lean, Rgba colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - 4, baseY);
    cairo_curve_to(cr, x - 2, baseY - height * 0.5, x + lean * 0.6, baseY - height * 0.8, x + lean, baseY - height);
    cairo_curve_to(cr, x + lean * 0.6 + 4, baseY - height * 0.8, x + 4, baseY - height * 0.5, x + 4, baseY);
    cairo_close_path(cr);
    c.fillStroke(colour, colour.mix(palette::black, 0.4), 1.5);
}
}  // namespace

// Layers run from sky to rain, and later ones cover the rough lower edges of earlier ones. The
// horizon and shore are fractions of the height, but many sizes and offsets are plain canvas
// units, so a much smaller canvas would crowd them. Switching stars on uses up draws before the
// trees, glints, pads and reeds, which therefore move; fireflies and rain draw last and leave the
// rest in place.
void ScenePainter::pond(const Canvas& c, const SceneLook& look) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Scatter rnd(look.seed);
    const double horizon = h * 0.42, shore = h * 0.8;
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    c.linearFill(0, 0, 0, horizon, look.skyTop, look.skyBottom);
    if (look.stars)
        for (int i = 0; i < 90; ++i) {
            const double r = 0.6 + rnd.next() * 1.6;
            c.ellipse(rnd.next() * w, rnd.next() * horizon * 0.9, r, r);
            c.fill(palette::white.alpha(0.5 + rnd.next() * 0.5));
        }
    // Sun or moon with a glow.
    const double lx = w * look.lightX, ly = h * look.lightY;
    // The glow fades to zero alpha at radius 150, so filling the whole sky rectangle leaves no
    // visible rim. Stopping that rectangle at the horizon keeps the glow off the water.
    cairo_pattern_t* glow = cairo_pattern_create_radial(lx, ly, 10, lx, ly, 150);
    cairo_pattern_add_color_stop_rgba(glow, 0, look.light.r, look.light.g, look.light.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, look.light.r, look.light.g, look.light.b, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this gives up just the one
    // taken at creation.
    cairo_pattern_destroy(glow);
    c.ellipse(lx, ly, 44, 44);
    c.fill(look.light);
    // Far hills and a tree line.
    cairo_move_to(cr, 0, horizon);
    for (int i = 0; i <= 12; ++i) {
        const double x = w * i / 12.0;
        // The absolute sine keeps the ridge between 40 and 90 above the horizon. The seed serves
        // as a phase here, so the hills change with it without using up a draw.
        cairo_line_to(cr, x, horizon - 40 - 50 * std::abs(std::sin(i * 1.7 + look.seed)) );
    }
    cairo_line_to(cr, w, horizon + 4);
    cairo_line_to(cr, 0, horizon + 4);
    cairo_close_path(cr);
    c.fill(look.hills.mix(look.skyBottom, 0.35));
    for (int i = 0; i < 26; ++i) {
        const double x = rnd.next() * w, r = 22 + rnd.next() * 26;
        // The crowns reach below the horizon on purpose: the water painted next cuts them off in a
        // straight line.
        c.ellipse(x, horizon - r * 0.5, r, r * 1.1);
        c.fill(look.hills);
    }
    // Water with horizontal glints.
    cairo_rectangle(cr, 0, horizon, w, shore - horizon + 30);
    c.linearFill(0, horizon, 0, shore, look.waterTop, look.waterBottom);
    for (int i = 0; i < 40; ++i) {
        const double y = horizon + 10 + rnd.next() * (shore - horizon - 20);
        // The random part of the length grows with nearness to the shore, for perspective. Halfway
        // down the water a glint is 20 to 55 long, near the shore up to almost 90.
        const double x = rnd.next() * w, len = 20 + rnd.next() * 70 * (y - horizon) / (shore - horizon);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        c.stroke(palette::white.alpha(0.18), 2);
    }
    // Light's reflection.
    for (int i = 0; i < 8; ++i) {
        const double y = horizon + 12 + i * 14;
        cairo_move_to(cr, lx - 40 + i * 3, y);
        // The bars narrow and fade going down: the first is 80 wide at alpha 0.35, the eighth 38
        // wide at 0.14.
        cairo_line_to(cr, lx + 40 - i * 3, y);
        c.stroke(look.light.alpha(0.35 - i * 0.03), 4);
    }
    // Lily pads floating, bigger nearer the shore.
    for (int i = 0; i < 14; ++i) {
        // One draw sets both depth and size, which ties them together. With a height of 1000, t =
        // 0.5 puts the pad at y = 610 with radius 29.
        const double t = rnd.next();
        const double y = horizon + 30 + t * (shore - horizon - 60);
        const double r = 14 + 30 * t;
        const double x = rnd.next() * w;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Squashing about the translated origin flattens the pad without moving it. The restore
        // comes before the flower, which would otherwise be squashed and shifted too.
        cairo_scale(cr, 1, 0.4);
        lilyPad(c, 0, 0, r, look.plants.mix(palette::leafLight, 0.2));
        cairo_restore(cr);
        if (rnd.next() < 0.3) {
            c.ellipse(x + r * 0.2, y - 3, 6, 4);
            c.fill(Rgba::hex(0xf7a8c8));
        }
    }
    // Muddy bank at the bottom, where the frog sits.
    cairo_move_to(cr, 0, shore);
    cairo_curve_to(cr, w * 0.3, shore - 30, w * 0.7, shore + 20, w, shore - 20);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    c.linearFill(0, shore - 30, 0, h, look.bank, look.bank.mix(palette::black, 0.35));
    for (int i = 0; i < 30; ++i) {
        // Starting 20 below the shore keeps the centres of the patches on mud, since the bank's
        // edge cannot dip lower than that.
        const double x = rnd.next() * w, y = shore + 20 + rnd.next() * (h - shore - 20);
        c.ellipse(x, y, 6 + rnd.next() * 10, 3 + rnd.next() * 4);
        c.fill(look.bank.mix(palette::white, 0.15).alpha(0.7));
    }
    // Reeds on both sides.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 16; ++i) {
            const double x = side ? w - 10 - rnd.next() * 170 : 10 + rnd.next() * 170;
            const double ht = 120 + rnd.next() * 200;
            reed(c, x, shore + 10 + rnd.next() * 40, ht, (rnd.next() - 0.5) * 60, look.plants);
            if (rnd.next() < 0.35) {
                c.roundedRect(x - 5, shore - ht * 0.8, 10, 34, 5);
                c.fill(palette::brown);
            }
        }
    if (look.fireflies)
        for (int i = 0; i < 28; ++i) {
            const double x = rnd.next() * w, y = horizon - 60 + rnd.next() * (shore - horizon);
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 1, x, y, 12);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.6, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.3, 0);
            cairo_set_source(cr, g);
            // The circle has the same radius as the gradient, where alpha has reached 0, so the
            // spark has no hard edge.
            cairo_arc(cr, x, y, 12, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    if (look.rain)
        for (int i = 0; i < 260; ++i) {
            const double x = rnd.next() * w, y = rnd.next() * h;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 6, y + 22);
            c.stroke(palette::white.alpha(0.35), 1.5);
        }
}

// The seed is fixed, so the scatter does not vary between calls. Pads are drawn round here, not
// flattened as on the pond, because the map is seen from above.
void ScenePainter::mapWater(const Canvas& c) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Scatter rnd(7);
    cairo_rectangle(cr, 0, 0, w, h);
    c.linearFill(0, 0, 0, h, palette::waterLight, palette::water);
    for (int i = 0; i < 70; ++i) {
        const double x = rnd.next() * w, y = rnd.next() * h;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 10, y - 6, x + 20, y - 6, x + 30, y);
        cairo_curve_to(cr, x + 40, y + 6, x + 50, y + 6, x + 60, y);
        c.stroke(palette::white.alpha(0.25), 2.5);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = rnd.next() * w, y = rnd.next() * h;
        lilyPad(c, x, y, 14 + rnd.next() * 16, palette::leaf);
    }
}

void ScenePainter::island(const Canvas& c, Rgba grass, std::uint32_t seed) const {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Scatter rnd(seed);
    // A blob of land: sand rim, grass top, a darker cliff at the front.
    auto blob = [&](double inset, double dy) {
        const int n = 72;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * kPi * i / n;
            // The sum in brackets is at most 1.08, so dividing by 1.09 keeps the factor below 1
            // and the outline within its inset. Whole multiples of the angle make the last point
            // meet the first.
            const double wob = (1 - 0.05 * std::sin(a * 3 + seed) - 0.03 * std::cos(a * 5 + seed * 2)) / 1.09;
            // A squarish outline (superellipse), so the part buttons near the corners stand on land.
            const double ca = std::cos(a), sa = std::sin(a);
            // The power is taken of the absolute value, as a negative base with a fractional
            // exponent gives NaN, and the sign is put back in front. At 45 degrees 0.707 becomes
            // about 0.86, pushing the corner outwards.
            const double sx = (ca < 0 ? -1 : 1) * std::pow(std::abs(ca), 0.45);
            const double sy = (sa < 0 ? -1 : 1) * std::pow(std::abs(sa), 0.45);
            const double x = w / 2 + (w / 2 - inset) * wob * sx;
            const double y = h * 0.47 + dy + (h * 0.45 - inset) * wob * sy;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
    };
    // The cliff goes first and 12 lower, so the sand hides all but a strip along the front.
    blob(4, 12);
    c.fill(palette::mudDark);
    blob(6, 0);
    c.fillStroke(palette::sand, palette::ink, 3);
    blob(26, -6);
    c.linearFill(0, 0, 0, h, grass.mix(palette::white, 0.2), grass);
    for (int i = 0; i < 14; ++i) {
        const double x = w * (0.1 + 0.8 * rnd.next()), y = h * (0.15 + 0.6 * rnd.next());
        const double r = 12 + rnd.next() * 16;
        c.ellipse(x, y, r, r * 0.8);
        c.fill(grass.mix(palette::black, 0.2).alpha(0.8));
    }
    for (int i = 0; i < 10; ++i) {
        const double x = w * (0.1 + 0.8 * rnd.next()), y = h * (0.2 + 0.6 * rnd.next());
        c.ellipse(x, y, 4, 4);
        c.fill(i % 2 ? palette::yellow : palette::white);
    }
    // A few round trees along the back edge and reeds at the front corners.
    for (int i = 0; i < 5; ++i) {
        // The jitter of at most 0.05 is well under the spacing of 0.19, so neighbouring trees stay
        // at least 0.14 of the width apart.
        const double x = w * (0.12 + 0.19 * i + 0.05 * rnd.next()), y = h * (0.1 + 0.04 * rnd.next());
        cairo_rectangle(cr, x - 4, y, 8, 22);
        c.fill(palette::woodDark);
        c.ellipse(x, y - 4, 22, 18);
        c.fillStroke(grass.mix(palette::black, 0.3), palette::ink, 2);
        c.ellipse(x - 6, y - 10, 8, 6);
        c.fill(palette::white.alpha(0.18));
    }
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) {
            const double x = side ? w * 0.93 - i * 7 : w * 0.06 + i * 7, y = h * 0.86;
            reed(c, x, y, 40 + rnd.next() * 30, (rnd.next() - 0.5) * 20, palette::reed);
        }
}

void ScenePainter::clouds(const Canvas& c, std::uint32_t seed) const {
    const double w = c.width(), h = c.height();
    Scatter rnd(seed);
    for (int k = 0; k < 5; ++k) {
        const double cx = w * (0.1 + 0.2 * k) + rnd.next() * 40, cy = h * (0.3 + 0.4 * rnd.next());
        // The bluish pass, 5 lower and slightly wider, is finished for the whole cloud before the
        // white one. Doing both puff by puff would lay shadows over white neighbours.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 5; ++i) {
                // Puffs swell towards the middle: 26, 40, 54, 40, 26, with the middle one also
                // raised by 16.
                const double r = 26 + (2 - std::abs(i - 2)) * 14;
                c.ellipse(cx + (i - 2) * 34, cy - (2 - std::abs(i - 2)) * 8 + (pass ? 0 : 5), r + (pass ? 0 : 3), r * 0.8);
                c.fill(pass ? palette::white.alpha(0.95) : Rgba::hex(0xb9d7ea, 0.9));
            }
    }
}

void ScenePainter::reedsFront(const Canvas& c) const {
    const double w = c.width(), h = c.height();
    Scatter rnd(11);
    for (int i = 0; i < 22; ++i) {
        // The first 11 reeds stand within 120 of the left edge and the rest within 120 of the
        // right, leaving the middle open.
        const double x = i < 11 ? rnd.next() * 120 : w - rnd.next() * 120;
        reed(c, x, h, 200 + rnd.next() * 260, (rnd.next() - 0.5) * 80, palette::leafDark);
    }
    cairo_t* cr = c.cr();
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // These x positions are fixed offsets, from 220 up to just under 970, and do not follow
        // the canvas width.
        cairo_translate(cr, 220 + i * 230 + rnd.next() * 60, h - 30 - rnd.next() * 40);
        cairo_scale(cr, 1, 0.4);
        lilyPad(c, 0, 0, 46 + rnd.next() * 20, palette::leaf);
        cairo_restore(cr);
    }
}

}  // namespace assetgen
