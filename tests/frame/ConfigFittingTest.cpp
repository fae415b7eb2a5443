/*
 * Checks how the design area is scaled and placed on screens of different shapes. Config::fit
 * computes a fit from a given size, fitToScreen does so for the static screen size and writes the
 * chosen case to the trace, and setToScreen also applies the result to a sprite and fills a
 * FittedArea. The table holds expected numbers per screen, followed by rules that must hold for
 * all of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KLG.hpp"
#include "platform/display/Sprite.hpp"
#include "sys/Config.hpp"
#include "utils/Debugger.hpp"
#include "utils/Trace.hpp"

namespace {

// One screen size with its expected fit. viewW, viewH, x and y are in screen pixels, while area is
// the visible part in design units. An empty line means that no case is reported.
struct FitCase {
    double sw, sh;
    std::string line;
    double viewW, viewH, x, y;
    display::Rectangle area;
    double scaleFactor;
};

}  // namespace

// Every screen shape keeps the safe area visible; the design-size examples fit as listed.
TEST(ConfigFitting, EveryExampleScreen) {
    // For 1280x720 the scale is 1280 / 1136 = 1.12676 and the view is 768 * 1.12676 = 865.352
    // high. Centring gives (720 - 865.352) / 2 = -72.676, rounded down to -73. The visible height
    // is 720 / 1.12676 = 639 units, starting at (768 - 639) / 2 = 64.5.
    const FitCase cases[] = {
        {1280, 720, "expand on width (setToScreen)", 1280, 865.352, 0, -73, {0, 64.5, 1136, 639}, 1.12676},
        {1920, 1080, "expand on width (setToScreen)", 1920, 1298.028, 0, -110, {0, 64.5, 1136, 639}, 1.69014},
        {2048, 1536, "expand on width (setToScreen)", 2048, 1384.563, 0, 75, {0, -42, 1136, 852}, 1.80282},
        {1280, 1024, "expand on height", 1514.667, 1024, -118, 0, {88, 0, 960, 768}, 1.33333},
        {1136, 640, "", 1136, 768, 0, -64, {0, 64, 1136, 640}, 1},
        {1024, 768, "", 1136, 768, -56, 0, {56, 0, 1024, 768}, 1},
        {800, 480, "contract on height", 852, 576, -26, -48, {34.667, 64, 1066.667, 640}, 0.75},
        {854, 480, "contract on height", 852, 576, 1, -48, {-1.333, 64, 1138.667, 640}, 0.75},
        {480, 320, "contract on width", 568, 384, -44, -32, {88, 64, 960, 640}, 0.5},
        {1136, 768, "", 1136, 768, 0, 0, {0, 0, 1136, 768}, 1},
        // Wider than 16:9: expanding on width would hide the frog's row; the safe area
        // is shown whole instead.
        {2340, 1080, "expand on width (setToScreen)", 1917, 1296, 211, -108, {-125.333, 64, 1386.667, 640}, 1.6875},
        // Nearly square and taller than the design area: the sides of the safe area stay.
        {960, 900, "expand on height", 1136, 768, -88, 66, {88, -66, 960, 900}, 1},
    };
    for (const auto& c : cases) {
        const ScreenFit fit = Config::fit(c.sw, c.sh);
        SCOPED_TRACE(std::to_string(int(c.sw)) + "x" + std::to_string(int(c.sh)));
        EXPECT_EQ(fit.caseLine, c.line);
        EXPECT_NEAR(fit.viewWidth, c.viewW, 1e-3);
        EXPECT_NEAR(fit.viewHeight, c.viewH, 1e-3);
        // Offsets are whole pixels, always rounded down in this table: 75.7 becomes 75 for
        // 2048x1536, and -117.3 becomes -118 for 1280x1024. Hence the exact comparison.
        EXPECT_EQ(fit.x, c.x);
        EXPECT_EQ(fit.y, c.y);
        // The visible area comes from the unrounded centring, so it can't be derived from x and y
        // above.
        EXPECT_NEAR(fit.displayArea.x, c.area.x, 1e-3);
        EXPECT_NEAR(fit.displayArea.y, c.area.y, 1e-3);
        EXPECT_NEAR(fit.displayArea.width, c.area.width, 1e-3);
        EXPECT_NEAR(fit.displayArea.height, c.area.height, 1e-3);
        EXPECT_NEAR(fit.scaleFactor, c.scaleFactor, 1e-5);
        // One scale for both axes, so the picture is never stretched.
        EXPECT_NEAR(fit.scaleX, fit.scaleY, 1e-9);
        // The safe area lies inside what is shown (the 16:9 fits show 639 of its 640 rows).
        EXPECT_LE(fit.displayArea.x, Config::safeArea.x + 1e-9);
        EXPECT_GE(fit.displayArea.right(), Config::safeArea.right() - 1e-9);
        EXPECT_LE(fit.displayArea.y, Config::safeArea.y + 0.5 + 1e-9);
        EXPECT_GE(fit.displayArea.bottom(), Config::safeArea.bottom() - 0.5 - 1e-9);
    }
}

TEST(ConfigFitting, FittingTheCurrentScreenWritesItsCase) {
    std::vector<std::string> lines;
    auto previous = Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    KLG::regDebugger(Debugger::execute);
    Config::screenWidth = 800;
    Config::screenHeight = 480;
    const ScreenFit first = Config::fitToScreen();
    const ScreenFit again = Config::fitToScreen();
    // Restored before the checks, because the sink refers to the local lines.
    Trace::setSink(previous);
    EXPECT_EQ(first.displayArea, again.displayArea);  // fitting twice changes nothing
    EXPECT_EQ(lines, (std::vector<std::string>{"-contract on height", "-contract on height"}));
}

TEST(ConfigFitting, SetToScreenScalesAndCentresTheView) {
    std::vector<std::string> lines;
    auto previous = Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    KLG::regDebugger(Debugger::execute);
    Config::screenWidth = 1280;
    Config::screenHeight = 720;
    display::Sprite view;
    FittedArea fitted;
    Config::setToScreen(view, fitted);
    // Deciding from the already scaled sprite would multiply the scale again, and the values below
    // would differ.
    Config::setToScreen(view, fitted);  // the design size, not the fitted bounds, decides
    Trace::setSink(previous);
    EXPECT_NEAR(view.scaleX(), 1280.0 / 1136, 1e-9);
    EXPECT_NEAR(view.scaleY(), 1280.0 / 1136, 1e-9);
    EXPECT_EQ(view.x(), 0);
    EXPECT_EQ(view.y(), -73);
    EXPECT_NEAR(fitted.displayArea.y, 64.5, 1e-3);
    EXPECT_NEAR(fitted.displayArea.height, 639, 1e-3);
    EXPECT_NEAR(fitted.scaleFactor, 1.12676, 1e-5);
    // Each call writes its case and then the displayed area, so entries 1 and 3 belong to the two
    // calls and must match.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "-expand on width (setToScreen)");
    EXPECT_EQ(lines[1], "-[object Sprite] displayed :(x=0, y=64.5, w=1136, h=639)");
    EXPECT_EQ(lines[3], lines[1]);
}
