/*
 * Builds the lists of everything the asset generator draws: a picture is a name, a pixel size and
 * a callable that paints it on a Canvas, so making a list draws nothing and the drawing happens
 * when a callable is run. Small helpers turn a look (colours and proportions) into clips or
 * stills, the atlas functions join those into one list per sheet, and Catalogue pairs each list or
 * single picture with its output path. Since the callables outlive the functions that make them,
 * they hold looks, texts and loop values by copy and share only the constant painters at namespace
 * scope.
 */
#include "tools/assetgen/Catalogue.hpp"

#include <cmath>

#include "tools/assetgen/ButtonPainter.hpp"
#include "tools/assetgen/CritterPainter.hpp"
#include "tools/assetgen/FlyPainter.hpp"
#include "tools/assetgen/FrogPainter.hpp"
#include "tools/assetgen/PanelPainter.hpp"
#include "tools/assetgen/PropPainter.hpp"
#include "tools/assetgen/ScenePainter.hpp"

namespace assetgen {

namespace {
// Used for every angle here; a full cycle over a clip is written as 2 * kPi * i / n, which is
// evaluated in floating point because kPi comes first.
constexpr double kPi = 3.141592653589793;

using Pictures = std::vector<Picture>;

// Takes the second list by value so that its elements can be moved out one by one, names and
// callables included. Passing a temporary, as the callers do, avoids copying; order is kept, with
// the new pictures after those already there.
void append(Pictures& to, Pictures more) {
    for (auto& p : more) to.push_back(std::move(p));
}

// ---- Insects -------------------------------------------------------------------------------

namespace looks {
const FlyLook houseFly{Rgba::hex(0x56616d), Rgba::hex(0x7d8894), Rgba::hex(0x4a545f), palette::red};
// The values after the colours are matched to FlyLook by position alone, so reordering or
// inserting a member there can silently change this look. The other looks set their extras by name
// and don't have that dependency.
const FlyLook splitFly{Rgba::hex(0x2a9d8f), Rgba::hex(0xf4a261), Rgba::hex(0x238579), Rgba::hex(0xe9c46a),
                       palette::wing, {}, 0, 1.1, 1.1, 1.0, 1.0, false, false, true};
// Starts from the four basic colours and then names just the extras that differ, leaving the rest
// of FlyLook at its defaults. It returns a fresh value, so a caller may alter its copy without
// touching other pictures.
FlyLook blinkFly() {
    FlyLook l{palette::cyan, Rgba::hex(0x9be7f0), Rgba::hex(0x1fa8b8), palette::purple};
    l.glow = palette::cyan.alpha(0.55);
    l.stripe = palette::white.alpha(0.7);
    l.stripes = 2;
    return l;
}
FlyLook goldFly() {
    FlyLook l{palette::gold, palette::goldLight, Rgba::hex(0xd99a00), Rgba::hex(0xd9480f)};
    l.glow = palette::yellow.alpha(0.5);
    l.spots = true;
    return l;
}
// Told apart by shape as well as colour: the abdomen is set to 1.2 long and 1.25 wide, while the
// fruit fly below gets a length of 0.9.
FlyLook droppingFly() {
    FlyLook l{Rgba::hex(0x3f8f3a), Rgba::hex(0x6fbf4a), Rgba::hex(0x2f6f2a), Rgba::hex(0xa0302a)};
    l.abdomenLength = 1.2;
    l.abdomenWidth = 1.25;
    l.spots = true;
    return l;
}
FlyLook fruitFly() {
    FlyLook l{Rgba::hex(0xc98a45), Rgba::hex(0xf0c987), Rgba::hex(0xb07035), palette::red};
    l.stripe = Rgba::hex(0x6e4224);
    l.stripes = 3;
    l.abdomenLength = 0.9;
    return l;
}
FlyLook bee() {
    FlyLook l{Rgba::hex(0x3a2a1a), palette::yellow, Rgba::hex(0x3a2a1a), Rgba::hex(0x2a1a0a)};
    l.stripe = palette::ink;
    l.stripes = 3;
    l.stinger = true;
    l.wingLength = 1.1;
    l.abdomenWidth = 1.2;
    return l;
}
// One body shape for both blood-feeding flies, long and thin with an abdomen of 1.3 by 0.65; the
// callers vary the colours alone. The body colour is used twice, as the first and the third
// colour, so those two parts can't differ.
FlyLook bloodFly(Rgba body, Rgba belly, Rgba stripe) {
    FlyLook l{body, belly, body, Rgba::hex(0x1a1a1a)};
    l.abdomenLength = 1.3;
    l.abdomenWidth = 0.65;
    l.legLength = 1.5;
    l.proboscis = true;
    l.stripe = stripe;
    l.stripes = 4;
    return l;
}
}  // namespace looks

// The painters are constant and have static storage, so the callables below can use them without
// capturing them and they are still alive when those run, long after the list-building functions
// have returned.
const FlyPainter flyPainter;
const CritterPainter critters;
const PropPainter props;
const ButtonPainter buttons;
const PanelPainter panels;
const ScenePainter scenes;

// A flying clip: wings beat once over the clip, body bobbing a pixel or two.
Pictures flightClip(const std::string& prefix, int frames, int w, int h, const FlyLook& look) {
    // The phase is i / n, not i / (n - 1), so the last frame stops one step short of the first and
    // the clip loops without a repeated frame. With 8 frames the phases run from 0 to 0.875.
    return clipFrames(prefix, frames, w, h, [look](const Canvas& c, int i, int n) {
        FlyPose pose;
        pose.wingPhase = double(i) / n;
        pose.legSwing = std::sin(2 * kPi * i / n);
        // The bob runs from -2 to 2, so the top of the fly's box moves between 0 and 4. The height
        // is reduced by 6 to leave room for that: in a 60-pixel frame the box is 54 high and at
        // its lowest ends at 58.
        const double bob = 2 * std::sin(2 * kPi * i / n);
        flyPainter.paint(c, 2, 2 + bob, c.width() - 4, c.height() - 6, look, pose);
    });
}

// A single still with a margin of one pixel on each side. There is no bob to make room for, so the
// fly fills more of its frame than in a flight clip.
Picture caughtFly(const std::string& name, int w, int h, const FlyLook& look) {
    return {name, w, h, [look](const Canvas& c) {
                FlyPose pose;
                pose.dead = true;
                pose.folded = true;
                flyPainter.paint(c, 1, 1, c.width() - 2, c.height() - 2, look, pose);
            }};
}

// Makes the full set for one blood-feeding fly, in the order flying, feeding, dead. Flying and
// feeding share the 88 x 76 frame and the same box, so switching between the clips doesn't change
// the fly's size.
Pictures bloodSucker(const std::string& flying, const std::string& feeding, const std::string& dead, const FlyLook& look) {
    Pictures out = flightClip(flying, 8, 88, 76, look);
    append(out, clipFrames(feeding, 8, 88, 76, [look](const Canvas& c, int i, int n) {
        FlyPose pose;
        pose.folded = true;
        // Shifts and halves the sine so that swell stays within 0 to 1: with 8 frames it is 0.5 at
        // frame 0, 1 at frame 2 and 0 at frame 6, then climbs back towards 0.5 for the loop.
        pose.swell = 0.5 + 0.5 * std::sin(2 * kPi * i / n);
        pose.wingPhase = 0;
        flyPainter.paint(c, 2, 2, c.width() - 4, c.height() - 6, look, pose);
    }));
    out.push_back(caughtFly(dead, 60, 52, look));
    return out;
}

Pictures fruitPictures() {
    Pictures out;
    // The position in this array decides the name: Cherry becomes av06fruit1 and Grapes
    // av06fruit4. The loop bound of 4 has to follow the array's length. Each callable copies its
    // own kind, because the array is gone by the time it runs.
    const Fruit kinds[] = {Fruit::Cherry, Fruit::Orange, Fruit::Plum, Fruit::Grapes};
    for (int i = 0; i < 4; ++i)
        out.push_back({"av06fruit" + std::to_string(i + 1), 26, 26, [kind = kinds[i]](const Canvas& c) { props.fruit(c, kind); }});
    return out;
}

Pictures bugAtlas() {
    Pictures out;
    append(out, flightClip("fly01_ucus", 8, 72, 60, looks::houseFly));
    // The sitting fly keeps the 72 x 60 frame of its flight clip but has no bob and folded wings;
    // the legs alone sway, at 0.3 of the swing used in flight.
    append(out, clipFrames("fly01_placed", 6, 72, 60, [](const Canvas& c, int i, int n) {
        FlyPose pose;
        pose.folded = true;
        pose.legSwing = 0.3 * std::sin(2 * kPi * i / n);
        flyPainter.paint(c, 2, 2, c.width() - 4, c.height() - 6, looks::houseFly, pose);
    }));
    out.push_back(caughtFly("fly01_captured", 52, 44, looks::houseFly));

    append(out, flightClip("FlyCflying", 8, 84, 70, looks::splitFly));
    out.push_back(caughtFly("fly03dead", 60, 50, looks::splitFly));
    // A changed copy of the split fly for one of its pieces: half is switched on and seam off. The
    // shared look stays as it was, so the whole fly's pictures above aren't affected.
    FlyLook piece = looks::splitFly;
    piece.half = true;
    piece.seam = false;
    out.push_back(caughtFly("fly03pdead", 42, 36, piece));

    append(out, flightClip("av04flying", 8, 76, 64, looks::blinkFly()));
    out.push_back(caughtFly("av04dead", 54, 46, looks::blinkFly()));

    append(out, flightClip("goldflyflying", 8, 64, 54, looks::goldFly()));
    out.push_back(caughtFly("goldflydead", 46, 40, looks::goldFly()));

    append(out, flightClip("hunterAflying", 8, 92, 80, looks::bee()));
    append(out, clipFrames("hunterAstinging", 10, 92, 80, [](const Canvas& c, int i, int n) {
        FlyPose pose;
        // The wings repeat every 4 frames, faster than in the flight clip, giving phases 0, 0.25,
        // 0.5, 0.75 and over again. Ten frames aren't a multiple of four, so the clip ends at
        // phase 0.25.
        pose.wingPhase = double(i % 4) / 4;
        // Dividing by n - 1 makes the sting start and end at rest: it is 0 at frame 0, about 0.98
        // at frames 4 and 5, and 0 again at frame 9. This needs a clip of at least two frames, or
        // the divisor is zero.
        pose.sting = std::sin(kPi * i / (n - 1));
        flyPainter.paint(c, 2, 2, c.width() - 4, c.height() - 6, looks::bee(), pose);
    }));

    // The dragonfly's frame is wider than 1.5 x the widest prey it carries (60) and taller than 92.
    append(out, clipFrames("dragonflyflying", 8, 160, 110, [](const Canvas& c, int i, int n) {
        // The colours here must match those of the dead picture below, which repeats them; the
        // last argument alone tells the painter which of the two it is drawing, and the dead one
        // has its phase fixed at 0.
        critters.dragonfly(c, Rgba::hex(0xc0392b), Rgba::hex(0x2c3e50), double(i) / n, false);
    }));
    out.push_back({"dragonfly_dead", 100, 70, [](const Canvas& c) {
                       critters.dragonfly(c, Rgba::hex(0xc0392b), Rgba::hex(0x2c3e50), 0, true);
                   }});

    append(out, flightClip("fly05flying", 8, 80, 66, looks::droppingFly()));
    out.push_back(caughtFly("fly05dead", 56, 46, looks::droppingFly()));
    out.push_back({"fly05shit", 22, 30, [](const Canvas& c) { props.dropping(c); }});

    // Fruit fly: the 80 x 80 frame, centred on the fly, encloses its legs at (-19, 4) and its
    // fruit at (-24, 14), so the fly's body sits in the upper half.
    append(out, clipFrames("flyav06flying", 8, 80, 80, [](const Canvas& c, int i, int n) {
        FlyPose pose;
        pose.wingPhase = double(i) / n;
        pose.legSwing = 0;
        // The sine is added to the height and not to the top edge, so the box stays anchored at y
        // 0 and its height varies from 51 to 53. Horizontally it runs from 4 to 76, which keeps it
        // centred in the 80-pixel frame.
        flyPainter.paint(c, 4, 0, 72, 52 + std::sin(2 * kPi * i / n), looks::fruitFly(), pose);
    }));
    out.push_back(caughtFly("flyav06dead", 52, 44, looks::fruitFly()));
    out.push_back({"backlegs", 40, 36, [](const Canvas& c) { props.legs(c); }});
    append(out, fruitPictures());
    return out;
}

// ---- Frog ----------------------------------------------------------------------------------

Pictures frogAtlas(const FrogLook& look) {
    // The callables each keep a copy of this painter, since the local one ends with the function.
    // Names, sizes and order don't depend on the look, and must not: the dark frog is packed
    // without its own description and relies on matching the green one.
    const FrogPainter frog(look);
    Pictures out;
    // Head-turn: frame 0 faces a shot to the right, frame 15 straight up, frame 30 to the left.
    append(out, clipFrames("upside", 31, 160, 180, [frog](const Canvas& c, int i, int) {
        // The angle falls evenly from 0.85 of a right angle to its negative: 76.5 degrees at frame
        // 0, 0 at frame 15, -76.5 at frame 30, or 5.1 degrees a frame. An odd frame count is what
        // gives an exact middle; changing 31 means changing both 15s.
        frog.head(c, (15 - i) / 15.0 * (kPi / 2) * 0.85, 0, 0);
    }));
    append(out, clipFrames("toeat", 10, 160, 180, [frog](const Canvas& c, int i, int n) {
        // Here t reaches exactly 1 on the last frame, so the last argument of head makes three
        // full humps and is 0 at frames 0, 3, 6 and 9. The argument before it steps through 0.9,
        // 0.6 and 0.3 and then stays at 0 from frame 3 on.
        const double t = double(i) / (n - 1);
        frog.head(c, 0, i < 3 ? 0.9 - 0.3 * i : 0, std::abs(std::sin(t * 3 * kPi)));
    }));
    // Body width = head width + 136, so the head at x 68 is centred over it.
    out.push_back({"bottomside", 296, 150, [frog](const Canvas& c) { frog.body(c); }});
    return out;
}

// ---- Play core, effects --------------------------------------------------------------------

Pictures playcoreAtlas() {
    struct Variant {
        const char* suffix;
        Rgba colour;
    };
    // Each suffix yields a matching pair, a strip and a tip in the same colour: the empty suffix
    // gives frogTangue and tangueHitter, the next frogTangueGreen and tangueHitterGreen. A new row
    // adds both pictures at once.
    const Variant variants[] = {{"", palette::tongue}, {"Green", Rgba::hex(0x4cd964)}, {"Super", palette::violet}};
    Pictures out;
    for (const auto& v : variants) {
        // The colour is copied into the callable because v refers to an array that no longer
        // exists when the picture is painted. The name is built right away, so the suffix pointer
        // isn't kept.
        out.push_back({std::string("frogTangue") + v.suffix, 64, 20, [c0 = v.colour](const Canvas& c) { props.tongueStrip(c, c0); }});
        out.push_back({std::string("tangueHitter") + v.suffix, 44, 44, [c0 = v.colour](const Canvas& c) { props.tongueTip(c, c0); }});
    }
    out.push_back({"rubberline", 64, 10, [](const Canvas& c) { props.pullLine(c); }});
    out.push_back({"targetforce", 120, 120, [](const Canvas& c) { props.aimTarget(c); }});
    return out;
}

Picture caption(const std::string& name, int w, int h, const std::string& text, Rgba fill) {
    return {name, w, h, [text, fill](const Canvas& c) { panels.caption(c, text, fill, palette::ink); }};
}

// The value is given without a sign, as the penalty table does: '-' and 20 make "-20", '+' and 10
// make "+10". The string is started from one character because adding a char to a number would be
// plain arithmetic.
std::string markText(char sign, int value) {
    std::string text(1, sign);
    text += std::to_string(value);
    return text;
}

Pictures fxAtlas() {
    Pictures out;
    // The word and the number are written separately and nothing checks that they agree, so a
    // changed value needs its name looked at too. Gains are yellow and penalties red, in frames of
    // the same size.
    const std::pair<const char*, int> marks[] = {{"ten", 10},    {"fifteen", 15}, {"twenty", 20},
                                                 {"twentyfive", 25}, {"thirty", 30}, {"thirtyfive", 35},
                                                 {"forty", 40},  {"fifty", 50},   {"sixty", 60}};
    for (auto [name, value] : marks) out.push_back(caption(name, 120, 64, markText('+', value), palette::yellow));
    const std::pair<const char*, int> penalties[] = {
        {"minusten", 10}, {"minusfifteen", 15}, {"minustwenty", 20}, {"minustwentyfive", 25}, {"minusthirty", 30}};
    for (auto [name, value] : penalties) out.push_back(caption(name, 120, 64, markText('-', value), palette::red));
    out.push_back({"none", 64, 64, [](const Canvas& c) { props.star(c, 32, 32, 28, 12, 4, palette::white); }});
    out.push_back(caption("combo", 200, 64, "COMBO", palette::orange));
    out.push_back(caption("superrisked", 280, 64, "SUPER RISK", palette::orange));
    out.push_back(caption("nonstophits", 300, 64, "NON-STOP HITS", palette::orange));
    out.push_back({"potionbee", 80, 90, [](const Canvas& c) { props.potion(c, palette::orange, Emblem::Bee); }});
    out.push_back({"potionfly", 80, 90, [](const Canvas& c) { props.potion(c, palette::blue, Emblem::Fly); }});
    out.push_back({"superspeed", 84, 84, [](const Canvas& c) { props.badge(c, Rgba::hex(0x4cd964), Emblem::Lightning); }});
    out.push_back({"supertangue", 84, 84, [](const Canvas& c) { props.badge(c, palette::violet, Emblem::Tongue); }});
    out.push_back({"supertarget", 84, 84, [](const Canvas& c) { props.badge(c, palette::blue, Emblem::Target); }});
    out.push_back({"onelife", 84, 84, [](const Canvas& c) { props.badge(c, palette::leaf, Emblem::Heart); }});
    out.push_back({"bonus", 84, 84, [](const Canvas& c) { props.badge(c, palette::orange, Emblem::Star); }});
    out.push_back({"liveicon", 64, 60, [](const Canvas& c) {
                       // The heart has to come first: the zigzag that follows is stroked over it
                       // as a crack from near the top to near the bottom. The interface atlas has
                       // its own smaller liveicon without the crack.
                       props.heart(c, 32, 32, 52, palette::red);
                       cairo_move_to(c.cr(), 30, 10);
                       cairo_line_to(c.cr(), 36, 26);
                       cairo_line_to(c.cr(), 28, 36);
                       cairo_line_to(c.cr(), 34, 52);
                       c.stroke(palette::ink, 3);
                   }});
    // Sting shock: stars circling over the frog's head.
    append(out, clipFrames("shockfx", 8, 120, 64, [](const Canvas& c, int i, int n) {
        for (int k = 0; k < 4; ++k) {
            // The k / 4.0 term spaces the stars a quarter turn apart and i / n turns the whole
            // ring, 45 degrees a frame over 8 frames. A full turn is needed to close the loop,
            // with every star back at its own place and colour.
            const double a = 2 * kPi * (double(i) / n + k / 4.0);
            const double x = 60 + 44 * std::cos(a), y = 32 + 16 * std::sin(a);
            // The star's size follows its height on the flattened ring: 12 at the bottom, where it
            // seems nearest, and 6 at the top. The largest star is centred at y 48 and reaches 60,
            // still inside the 64-pixel frame.
            const double s = 9 + 3 * std::sin(a);
            props.star(c, x, y, s, s * 0.45, 5, k % 2 ? palette::yellow : palette::white);
        }
    }));
    return out;
}

// ---- Spider, turtle, menu dragonfly ----------------------------------------------------------

Pictures spiderAtlas() {
    Pictures out = clipFrames("bonusspider", 8, 90, 96, [](const Canvas& c, int i, int n) {
        critters.spider(c, double(i) / n, false);
    });
    out.push_back({"captured", 60, 60, [](const Canvas& c) { critters.spider(c, 0, true); }});
    out.push_back({"spiderrope", 4, 128, [](const Canvas& c) {
                       // The thread is 2 pixels wide in a 4-pixel picture, leaving a clear column
                       // on each side, and it runs the full height so that neither end has a gap.
                       cairo_rectangle(c.cr(), 1, 0, 2, c.height());
                       c.fill(palette::white.alpha(0.9));
                   }});
    return out;
}

Pictures turtleAtlas() {
    return clipFrames("turtleloop", 12, 200, 120, [](const Canvas& c, int i, int n) { critters.turtle(c, double(i) / n); });
}

Pictures menuDragonAtlas() {
    // Faces +x at rotation 0: its heading is its rotation.
    return clipFrames("dragonanima", 12, 180, 124, [](const Canvas& c, int i, int n) {
        critters.dragonfly(c, palette::blue, palette::cyan, double(i) / n, false);
    });
}

// ---- Interface -----------------------------------------------------------------------------

ButtonLook iconLook(Rgba face, Icon icon, bool crossed = false) {
    ButtonLook l;
    l.face = face;
    l.icon = icon;
    l.crossed = crossed;
    return l;
}

ButtonLook captionLook(Rgba face, std::string caption) {
    ButtonLook l;
    l.face = face;
    l.caption = std::move(caption);
    l.round = false;
    return l;
}

Picture button(const std::string& name, int w, int h, ButtonLook look) {
    // The look is copied into the callable, and the painter receives nothing else but the canvas.
    // The size given here is therefore the one place to change a button's dimensions.
    return {name, w, h, [look](const Canvas& c) { buttons.paint(c, look); }};
}

Pictures uitoolsAtlas() {
    Pictures out;
    out.push_back(button("pauseBtn", 90, 90, iconLook(palette::button, Icon::Pause)));
    out.push_back(button("playOrResumeBtn", 120, 120, iconLook(palette::leaf, Icon::Play)));
    out.push_back(button("repeatBtn", 120, 120, iconLook(palette::button, Icon::Repeat)));
    out.push_back(button("nextLevelBtn", 120, 120, iconLook(palette::leaf, Icon::Next)));
    out.push_back(button("quitGameBtn", 120, 120, iconLook(palette::red, Icon::Home)));
    out.push_back(button("quitButton", 90, 90, iconLook(palette::red, Icon::Close)));
    out.push_back({"countDownWatch", 120, 120, [](const Canvas& c) { props.stopwatch(c); }});
    // The frame height goes with the number of labels: 112 for these three rows and 76 for the two
    // of the arcade board, so 36 pixels a row. The width and the last argument are the same in
    // both.
    out.push_back({"gameInfoPanelBack", 380, 112, [](const Canvas& c) {
                       panels.board(c, palette::panel, {"HIGH SCORE", "SCORE", "GOAL"}, 165);
                   }});
    out.push_back({"gameInfoPanelBackArcade", 380, 76, [](const Canvas& c) {
                       panels.board(c, palette::panel, {"BEST", "SCORE"}, 165);
                   }});
    out.push_back({"potionbee", 70, 78, [](const Canvas& c) { props.potion(c, palette::orange, Emblem::Bee); }});
    out.push_back({"potionfly", 70, 78, [](const Canvas& c) { props.potion(c, palette::blue, Emblem::Fly); }});
    out.push_back({"liveicon", 44, 42, [](const Canvas& c) { props.heart(c, 22, 22, 38, palette::red); }});
    out.push_back({"pausePanalShadowLight", 64, 64, [](const Canvas& c) { panels.shade(c, 0.62); }});
    out.push_back({"levelCaption", 460, 110, [](const Canvas& c) { panels.banner(c, palette::blue, "PAUSED"); }});
    out.push_back({"levelCompletedCap", 460, 110, [](const Canvas& c) { panels.banner(c, palette::leaf, "WELL DONE!"); }});
    out.push_back({"failedCap", 460, 110, [](const Canvas& c) { panels.banner(c, palette::red, "FAILED"); }});
    // Map part button: the panel with its score strip, the round plate under the number, the lock.
    out.push_back({"mappartpanel", 75, 88, [](const Canvas& c) {
                       // The strip fills just the lower part and leaves the top 50 rows clear for
                       // the plate. The outline is centred on the path, so half of its 3 pixels
                       // falls outside; the margin of 3 at the left and right keeps it from being
                       // cut off.
                       c.roundedRect(3, 50, 69, 34, 10);
                       c.fillStroke(palette::woodDark, palette::ink, 3);
                   }});
    out.push_back({"emptypartbtn", 82, 82, [](const Canvas& c) {
                       // A radius of 37 plus half the 3.5 outline reaches 38.75 from the centre at
                       // 41, so the rim stays within the picture. The lighter ring is drawn
                       // second, as the filled disc would cover it.
                       c.ellipse(41, 41, 37, 37);
                       c.fillStroke(palette::leaf, palette::ink, 3.5);
                       c.ellipse(41, 41, 29, 29);
                       c.stroke(palette::leafLight, 3);
                   }});
    out.push_back({"mapPartBtnLockIcon", 40, 48, [](const Canvas& c) { props.padlock(c); }});
    return out;
}

Pictures mmtoolsAtlas() {
    Pictures out;
    out.push_back(button("PlayStoryButton", 380, 112, captionLook(palette::leaf, "STORY")));
    out.push_back(button("PlayArcadeButton", 380, 112, captionLook(palette::button, "ARCADE")));
    out.push_back(button("facebookbtn", 84, 84, iconLook(palette::blue, Icon::Share)));
    out.push_back(button("SettingsButton", 96, 96, iconLook(palette::button, Icon::Gear)));
    out.push_back({"MainMenuSettingsPanelBack", 400, 94, [](const Canvas& c) { panels.board(c, palette::wood, {}, 0); }});
    out.push_back(button("MuteMusicButton", 72, 72, iconLook(palette::leaf, Icon::Music)));
    // The muted variant has the same size and icon as the picture before it, with a grey face and
    // a cross, so one can replace the other in place. The sound button's pair follows the same
    // pattern.
    out.push_back(button("MuteMusicButton_x", 72, 72, iconLook(palette::grey, Icon::Music, true)));
    out.push_back(button("MuteGameSounds", 72, 72, iconLook(palette::leaf, Icon::Sound)));
    out.push_back(button("MuteGameSounds_x", 72, 72, iconLook(palette::grey, Icon::Sound, true)));
    out.push_back(button("MainMenuInfoButton", 72, 72, iconLook(palette::blue, Icon::Info)));
    out.push_back(button("quitButton", 84, 84, iconLook(palette::red, Icon::Close)));
    return out;
}

const FrogLook greenFrog{palette::frog, palette::frogLight, palette::frogBelly, palette::frogShade};
// The dark frog's eyes glow yellow so it reads against the night pond.
const FrogLook darkFrog{palette::darkFrog, palette::darkFrogLight, palette::darkFrogBelly, palette::darkFrogShade,
                        palette::yellow};

// ---- Single pictures -----------------------------------------------------------------------

SceneLook chapterLook(int chapter) {
    using palette::white;
    // Chapters count from 0, so level 1 is case 0. Values 0 to 4 have their own case, and anything
    // else, 5 included, gets the storm. The values are matched to SceneLook by position, so its
    // member order can't change without rewriting all six rows; the last number differs in each.
    switch (chapter) {
        case 0:  // morning
            return {Rgba::hex(0x8fd3f4), Rgba::hex(0xfde2c0), Rgba::hex(0x4f8a4a), Rgba::hex(0x5fb3cf),
                    Rgba::hex(0x2b6f8f), palette::mud, palette::leaf, Rgba::hex(0xfff1b0), 0.18, 0.2, false, false, false, 11};
        case 1:  // noon
            return {Rgba::hex(0x3fa9f5), Rgba::hex(0xbfe8ff), Rgba::hex(0x3f7f3a), Rgba::hex(0x4fb0d8),
                    Rgba::hex(0x1f628a), palette::mud, palette::leaf, Rgba::hex(0xfffbe0), 0.62, 0.1, false, false, false, 12};
        case 2:  // golden afternoon
            return {Rgba::hex(0xf6c56b), Rgba::hex(0xfbe3a6), Rgba::hex(0x7a7a32), Rgba::hex(0x6ea8a0),
                    Rgba::hex(0x35625a), Rgba::hex(0x8a6236), palette::olive, Rgba::hex(0xfff0c0), 0.82, 0.22, false, false, false, 13};
        case 3:  // night
            return {Rgba::hex(0x0b1330), Rgba::hex(0x23315e), Rgba::hex(0x101a30), Rgba::hex(0x1d2d52),
                    Rgba::hex(0x0a1226), Rgba::hex(0x2a2a30), Rgba::hex(0x24452e), Rgba::hex(0xe8ecff), 0.75, 0.14, true, false, true, 14};
        case 4:  // sunset
            return {Rgba::hex(0x6a3d8f), Rgba::hex(0xf58a5a), Rgba::hex(0x5a2f4a), Rgba::hex(0xd9787a),
                    Rgba::hex(0x4a2f5a), Rgba::hex(0x6a4030), Rgba::hex(0x5a7a3a), Rgba::hex(0xffb060), 0.5, 0.36, false, false, false, 15};
        default:  // storm
            return {Rgba::hex(0x4a5560), Rgba::hex(0x8a9aa0), Rgba::hex(0x34443a), Rgba::hex(0x5a7a7a),
                    Rgba::hex(0x2a3a40), Rgba::hex(0x5a4a3a), Rgba::hex(0x4a6a3a), Rgba::hex(0xd0d8dc), 0.3, 0.16, false, true, false, 16};
    }
}

// Gives all full-screen pictures the same size from Catalogue's constants. The painters place
// titles and frogs at fixed coordinates such as x 568, so changing those constants doesn't move
// what is drawn on top.
Picture screenPicture(const std::string& name, std::function<void(const Canvas&)> paint) {
    return {name, Catalogue::kScreenWidth, Catalogue::kScreenHeight, std::move(paint)};
}

// A frog sitting on the bank, drawn with the game's own frog painter.
void sittingFrog(const Canvas& c, double x, double y, double scale, double turn) {
    const FrogPainter frog(greenFrog);
    // The parts are drawn on canvases of their own, the same sizes as in the frog atlas, and then
    // copied over. They exist for this call alone, so both must be painted before it returns.
    Canvas body(296, 150), head(160, 180);
    frog.body(body);
    frog.head(head, turn, 0, 0);
    cairo_save(c.cr());
    // Moving before scaling keeps x and y in the target's own pixels, while the offsets below are
    // scaled. The other way round, x and y would be multiplied by scale too. The save and restore
    // around it keep the change from reaching later drawing.
    cairo_translate(c.cr(), x, y);
    cairo_scale(c.cr(), scale, scale);
    // The point (x, y) is the bottom centre of the body: 148 is half its width of 296 and 150 its
    // full height. The head is centred by 80 and spans -267 to -87, overlapping the body by 63, so
    // it has to be painted second. At scale 1.2 and y 640 its top is near 320.
    c.paint(body, -148, -150);
    c.paint(head, -80, -267);
    cairo_restore(c.cr());
}

void title(const Canvas& c, const std::string& text, double cx, double cy, double size) {
    // The shadow goes first, shifted right and down, and the bright text then covers most of it.
    // Both passes use an outline of a fifth of the size, 16.8 at size 84, so that the shadow has
    // the same silhouette as the text.
    c.text(text, cx + 4, cy + 6, size, palette::black.alpha(0.35), palette::black.alpha(0.35), size * 0.2);
    c.text(text, cx, cy, size, palette::yellow, palette::ink, size * 0.2);
}

void tutorial(const Canvas& c, bool tap) {
    // The board is painted first as the background for everything after it. Positions mix
    // fractions of the canvas with fixed offsets that are laid out for the 1000 x 620 size used by
    // both callers.
    panels.board(c, palette::panel, {}, 0);
    const double w = c.width(), h = c.height();
    c.text(tap ? "TAP A FLY TO CATCH IT" : "PULL BACK, LET GO, CATCH!", w / 2, 70, 44, palette::white, palette::ink, 7);
    // The frog turns towards the fly: a positive turn faces right, where the tap fly starts at x
    // 660, and a negative one faces left, where the other starts at x 140.
    sittingFrog(c, w / 2, h - 50, 1.0, tap ? 0.5 : -0.4);
    FlyPose pose;
    pose.wingPhase = 0.25;
    flyPainter.paint(c, tap ? w * 0.66 : w * 0.14, 120, 150, 120, looks::houseFly, pose);
    cairo_t* cr = c.cr();
    // The hand: a round fingertip with a ring where it touches.
    const double fx = tap ? w * 0.66 + 90 : w / 2 + 40, fy = tap ? 200 : h - 150;
    // When tapping, the ring is centred at (750, 200), on the fly's box of 150 x 120 around (735,
    // 180). When pulling, it is at (540, 470), below and to the right of the frog's head, opposite
    // to the fly.
    c.ellipse(fx, fy, 34, 34);
    c.stroke(palette::white.alpha(0.7), 5);
    if (!tap) {
        const double dash[] = {14, 10};
        // The dash pattern, 14 drawn and 10 skipped, is part of the cairo context and lasts beyond
        // one stroke. It is cleared after the pull line; otherwise the yellow line and the
        // fingertip's outline would come out dashed as well.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, w / 2, h - 270);
        cairo_line_to(cr, fx + 60, fy + 60);
        c.stroke(palette::white, 6);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, w / 2 - 30, h - 300);
        // For a width of 1000 this ends at (230, 220), inside the fly's box, so the line leads
        // from the frog to its target.
        cairo_line_to(cr, w * 0.14 + 90, 220);
        c.stroke(palette::yellow, 8);
    }
    // The fingertip is drawn last because its filled shape has to cover the part of the ring it
    // overlaps; its top edge lies 18 pixels below the ring's centre.
    c.ellipse(fx + 30, fy + 52, 26, 34);
    c.fillStroke(palette::cream, palette::ink, 4);
}

}  // namespace

std::vector<AtlasFile> Catalogue::atlases() {
    std::vector<AtlasFile> out;
    out.push_back({"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml", bugAtlas()});
    // The clip names are passed in, since the two blood-feeding flies don't follow one naming
    // pattern. The shared helper keeps their frame counts and sizes equal.
    out.push_back({"gmbgf10/chars/av02.atfsoli", "gmbgf10/chars/av02.xml",
                   bloodSucker("av02flying", "av02feeding", "fly02dead",
                               looks::bloodFly(Rgba::hex(0x6b4a3a), Rgba::hex(0xc44a3f), Rgba::hex(0x3a2a20)))});
    out.push_back({"gmbgf10/chars/av02b.atfsoli", "gmbgf10/chars/av02b.xml",
                   bloodSucker("av02bflying", "av02Bfeeding", "fly02bdead",
                               looks::bloodFly(Rgba::hex(0x3a2f5c), palette::violet, palette::white.alpha(0.8)))});
    out.push_back({"gmbgf10/chars/frogmp.atfsoli", "gmbgf10/chars/frogmp.xml", frogAtlas(greenFrog)});
    // Read with frogmp.xml: the same pictures at the same sizes pack to the same rectangles.
    out.push_back({"gmbgf10/chars/frogdark.atfsoli", "", frogAtlas(darkFrog)});
    out.push_back({"gmbgf10/chars/bspider.atfsoli", "gmbgf10/chars/bspider.xml", spiderAtlas()});
    out.push_back({"gmbgf10/chars/turtleloop.atfsoli", "gmbgf10/chars/turtleloop.xml", turtleAtlas()});
    out.push_back({"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml", playcoreAtlas()});
    out.push_back({"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml", fxAtlas()});
    out.push_back({"uinxf1010b/uitools.atfsoli", "uinxf1010b/uitools.xml", uitoolsAtlas()});
    out.push_back({"mnb301cf/mmtools.atfsoli", "mnb301cf/mmtools.xml", mmtoolsAtlas()});
    out.push_back({"mnb301cf/dragonanimapack.atfsoli", "mnb301cf/dragonanimapack.xml", menuDragonAtlas()});
    return out;
}

std::vector<SingleFile> Catalogue::singles() {
    // The last value of each entry is true for the .jpg paths and false for the rest. JPEG has no
    // transparency, so a picture that must show what lies behind it can't be one of those.
    std::vector<SingleFile> out;
    // The index is copied into each callable; a reference would be dangling by the time the
    // picture is painted. The file number is one higher than the chapter: chapter 0 is written as
    // level1bg.jpg.
    for (int i = 0; i < 6; ++i)
        out.push_back({"gmbgf10/backs/level" + std::to_string(i + 1) + "bg.jpg",
                       screenPicture("level", [i](const Canvas& c) {
                           scenes.pond(c, chapterLook(i));
                           if (i == 0) scenes.landingPerches(c, chapterLook(i));  // only this chapter's flies land
                       }), true});
    out.push_back({"mnb301cf/mmbg.jpg", screenPicture("mmbg", [](const Canvas& c) {
                       // Borrows the noon chapter's colours and then changes lightX and seed on
                       // its own copy, so the menu differs from the level's background without a
                       // row of its own in chapterLook.
                       SceneLook look = chapterLook(1);
                       look.lightX = 0.12;
                       look.seed = 21;
                       scenes.pond(c, look);
                   }), true});
    out.push_back({"mnb301cf/clouds_ref.atfsoli", {"clouds", 1000, 240, [](const Canvas& c) { scenes.clouds(c, 3); }}, false});
    out.push_back({"mnb301cf/mmfronter.atfsoli", {"front", 1130, 660, [](const Canvas& c) {
                       scenes.reedsFront(c);
                       title(c, "QUENBROOK", 380, 80, 84);
                       sittingFrog(c, 330, 640, 1.2, 0.35);
                   }}, false});
    out.push_back({"crdt101ac/creback.jpg", screenPicture("creback", [](const Canvas& c) {
                       SceneLook look = chapterLook(4);
                       look.seed = 31;
                       scenes.pond(c, look);
                   }), true});
    out.push_back({"crdt101ac/creshadow.atfsoli", {"shadow", 560, 64, [](const Canvas& c) {
                       cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
                       c.linearFill(0, 0, c.width(), 0, palette::black.alpha(0), palette::black.alpha(0.6));
                       cairo_rectangle(c.cr(), c.width() / 2.0, 0, c.width() / 2.0, c.height());
                       c.linearFill(c.width() / 2.0, 0, c.width(), 0, palette::black.alpha(0.6), palette::black.alpha(0));
                   }}, false});
    out.push_back({"crdt101ac/cretext.atfsoli", {"credits", 520, 640, [](const Canvas& c) {
                       title(c, "CREDITS", 260, 60, 64);
                       const char* lines[] = {"QUENBROOK", "", "A frog, a pond", "and a lot of flies", "",
                                              "Made by the", "Quenbrook team", "", "Pictures and sounds", "drawn by code",
                                              "", "Font: Comfortaa", "Thanks for playing!"};
                       // Rows are 38 apart from y 150, so the 13 lines end at y 606 in a picture
                       // 640 high. One more row would be centred at 644, below the edge, so a
                       // longer list needs a taller picture or a smaller step.
                       double y = 150;
                       for (const char* l : lines) {
                           // An empty string draws nothing, but y still advances, which is how the
                           // blank rows between the groups are made.
                           if (*l) c.text(l, 260, y, 30, palette::white, palette::ink, 5);
                           y += 38;
                       }
                   }}, false});
    out.push_back({"mbgffa01/mapbg.jpg", screenPicture("mapbg", [](const Canvas& c) { scenes.mapWater(c); }), true});
    // Islands share one height; each holds its part buttons (x up to the chapter's last button + 120).
    const std::pair<char, int> islands[] = {{'A', 860}, {'B', 950}, {'C', 950}, {'D', 975}, {'E', 950}, {'F', 975}};
    // Paired with the islands by index, so both arrays need six entries in the same order: island
    // D, at index 3, takes the fourth colour. The colour is copied into the callable, and 40 + i
    // gives each island a different last argument.
    const Rgba grass[] = {palette::leaf, Rgba::hex(0x7cc24a), Rgba::hex(0xa0a83a),
                          Rgba::hex(0x3a6a5a), Rgba::hex(0xb08a4a), Rgba::hex(0x5a7a6a)};
    for (int i = 0; i < 6; ++i)
        out.push_back({std::string("mbgffa01/lnd_level") + islands[i].first + ".atfsoli",
                       {"island", islands[i].second, 500, [g = grass[i], i](const Canvas& c) { scenes.island(c, g, 40 + i); }},
                       false});
    // The same padlock painter also serves the 40 x 48 icon in the interface atlas. It is given no
    // size, just the canvas.
    out.push_back({"mbgffa01/kilit.atfsoli", {"lock", 90, 104, [](const Canvas& c) { props.padlock(c); }}, false});
    out.push_back({"ttfxbs1/shottuto.atfsoli", {"tuto", 1000, 620, [](const Canvas& c) { tutorial(c, false); }}, false});
    out.push_back({"ttfxbs1/tabtuto.atfsoli", {"tuto", 1000, 620, [](const Canvas& c) { tutorial(c, true); }}, false});
    out.push_back({"ziehlenspiel/end_storygameback.jpg", screenPicture("end", [](const Canvas& c) {
                       // Shares the sunset colours with the credits background; the seed is 41
                       // here and 31 there. The pond must be painted before the title and the
                       // frog, since it is their background.
                       SceneLook look = chapterLook(4);
                       look.seed = 41;
                       scenes.pond(c, look);
                       title(c, "THE END", 568, 170, 110);
                       c.text("The pond is safe. Thank you!", 568, 280, 40, palette::white, palette::ink, 6);
                       sittingFrog(c, 568, 720, 1.3, 0);
                   }), true});
    out.push_back({"ziehlenspiel/returnmenubutton.atfsoli",
                   button("menu", 260, 96, captionLook(palette::button, "MENU")), false});
    return out;
}

std::vector<SingleFile> Catalogue::builtinPictures() {
    std::vector<SingleFile> out;
    out.push_back({"splash.jpg", screenPicture("splash", [](const Canvas& c) {
                       SceneLook look = chapterLook(0);
                       look.seed = 51;
                       scenes.pond(c, look);
                       title(c, "QUENBROOK", 568, 200, 130);
                       sittingFrog(c, 568, 730, 1.4, 0);
                   }), true});
    out.push_back({"loading/shadowlightback.png", {"shade", 256, 256, [](const Canvas& c) {
                       // Both circles share the centre, and the outer radius of 182 just exceeds
                       // the 181 pixels from the centre to a corner, so the shade reaches nearly
                       // its full darkness there. Within the inner radius of 20 the first colour
                       // is even.
                       cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 20, 128, 128, 182);
                       cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.15, 0.12, 0.7);
                       cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.92);
                       cairo_set_source(c.cr(), p);
                       cairo_paint(c.cr());
                       // The context took its own reference when the pattern was set as its
                       // source, so this gives up just the one held here. Leaving it out would
                       // leak the pattern each time the picture is painted.
                       cairo_pattern_destroy(p);
                   }}, false});
    out.push_back({"loading/loadingtext.png", {"loading", 300, 72, [](const Canvas& c) {
                       panels.caption(c, "LOADING...", palette::white, palette::ink);
                   }}, false});
    return out;
}

std::vector<FontFile> Catalogue::fonts() {
    // The first entry names Comfortaa, the same face as Canvas::kFace. The two are separate
    // strings, so changing one doesn't change the other.
    return {{"TR Dawn Castle", "Comfortaa", "trdawncastle"}, {"GoalFont", "DejaVu Sans Condensed", "goalfont"}};
}

}  // namespace assetgen
