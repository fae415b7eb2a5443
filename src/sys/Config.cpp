/*
 * Fits the 1136 x 768 design view to the device screen and works out how much of it can be seen.
 * chooseCase() picks the side that rules, fit() turns that into a view size in pixels and a
 * visible area in design units, and place() derives scale, position and rectangle from both.
 * fitToScreen() feeds in the shared screen size, and setToScreen() applies the result to a view
 * and logs it.
 */
#include "sys/Config.hpp"

#include <algorithm>
#include <cmath>

#include "console.hpp"
#include "platform/display/DisplayObject.hpp"

// Both must be positive before the first fit, because fit() divides by view sizes derived from
// them.
double Config::screenWidth = 0;
double Config::screenHeight = 0;

namespace {

constexpr double GW = Config::gameArea.width;
constexpr double GH = Config::gameArea.height;
constexpr double AW = Config::safeArea.width;
constexpr double AH = Config::safeArea.height;

enum class FitCase { ExpandOnWidth, ExpandOnHeight, ContractOnWidth, ContractOnHeight, NoScaling };

// Compares pixel differences, not ratios: 1920 x 1080 exceeds the design by 784 and 312, so width
// rules, while a tie goes to height. A side that is too large outranks one that is too small, and
// 1024 x 768 stays unscaled.
FitCase chooseCase(double sw, double sh) {
    if (sw > GW && sh > GH) return sw - GW > sh - GH ? FitCase::ExpandOnWidth : FitCase::ExpandOnHeight;
    if (sw > GW) return FitCase::ExpandOnWidth;
    if (sh > GH) return FitCase::ExpandOnHeight;
    if (sw < AW && sh < AH) return AW - sw > AH - sh ? FitCase::ContractOnWidth : FitCase::ContractOnHeight;
    if (sw < AW) return FitCase::ContractOnWidth;
    if (sh < AH) return FitCase::ContractOnHeight;
    return FitCase::NoScaling;
}

// Flooring moves a negative offset outward: on 1920 x 1080 the view is 1298.03 high, so y is
// floor(-109.01) = -110. The rectangle is centred on the design area, and its x is negative when
// areaW exceeds 1136.
void place(ScreenFit& fit, double sw, double sh, double areaW, double areaH) {
    fit.scaleX = fit.viewWidth / GW;
    fit.scaleY = fit.viewHeight / GH;
    fit.displayArea = {(GW - areaW) / 2, (GH - areaH) / 2, areaW, areaH};
    fit.scaleFactor = fit.viewWidth / GW;
    fit.x = std::floor((sw - fit.viewWidth) / 2);
    fit.y = std::floor((sh - fit.viewHeight) / 2);
}

}  // namespace

ScreenFit Config::fit(double sw, double sh) {
    ScreenFit fit;
    fit.viewWidth = GW;
    fit.viewHeight = GH;
    double areaW = sw;
    double areaH = sh;
    switch (chooseCase(sw, sh)) {
        case FitCase::ExpandOnWidth:
            fit.caseLine = "expand on width (setToScreen)";
            fit.viewHeight = GH / GW * sw;
            fit.viewWidth = sw;
            areaW = GW;
            // Turns the rows cut off the screen back into design units: 1080 of 1298.03 pixels
            // leave 639 rows.
            areaH = GH - (fit.viewHeight - sh) * GH / fit.viewHeight;
            break;
        case FitCase::ExpandOnHeight:
            fit.caseLine = "expand on height";
            fit.viewWidth = GW / GH * sh;
            fit.viewHeight = sh;
            areaW = GW - (fit.viewWidth - sw) * GW / fit.viewWidth;
            areaH = GH;
            break;
        case FitCase::ContractOnWidth:
            fit.caseLine = "contract on width";
            // Makes the screen width hold exactly the 960 safe columns: 800 x 600 gives a 946.67 x
            // 640 view with 720 rows visible.
            fit.viewWidth = sw + (GW - AW) / AW * sw;
            fit.viewHeight = GH / GW * fit.viewWidth;
            areaW = AW;
            areaH = GH - (fit.viewHeight - sh) * GH / fit.viewHeight;
            break;
        case FitCase::ContractOnHeight:
            fit.caseLine = "contract on height";
            fit.viewHeight = sh + (GH - AH) / AH * sh;
            fit.viewWidth = GW / GH * fit.viewHeight;
            areaW = GW - (fit.viewWidth - sw) * GW / fit.viewWidth;
            areaH = AH;
            break;
        case FitCase::NoScaling:
            break;
    }
    // A 16:9 screen shows 639 of the 640 safe rows by the cases above; only a real cut
    // into the safe area calls for the refit.
    if (areaW < AW - 1 || areaH < AH - 1) {
        // The smaller ratio keeps both safe sides on screen: 2400 x 1080 at first shows only 511.2
        // rows, then s = min(2.5, 1.6875) gives a 1917 x 1296 view. caseLine still names the case
        // chosen first.
        const double s = std::min(sw / AW, sh / AH);
        fit.viewWidth = GW * s;
        fit.viewHeight = GH * s;
        areaW = sw / s;
        areaH = sh / s;
    }
    place(fit, sw, sh, areaW, areaH);
    return fit;
}

ScreenFit Config::fitToScreen() {
    ScreenFit result = fit(screenWidth, screenHeight);
    if (!result.caseLine.empty()) console(result.caseLine);
    return result;
}

namespace {
// Trims the six decimals of to_string: 56.000000 becomes 56 and 0.500000 becomes 0.5. The point
// stops the trimming, so 100 keeps its zeros.
std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

void Config::setToScreen(display::DisplayObject& view, FittedArea& fitted) {
    const ScreenFit result = fitToScreen();
    view.setScaleX(result.scaleX);
    view.setScaleY(result.scaleY);
    view.setX(result.x);
    view.setY(result.y);
    fitted.displayArea = result.displayArea;
    fitted.scaleFactor = result.scaleFactor;
    const auto& a = result.displayArea;
    console("[object " + std::string(view.className()) + "] displayed :(x=" + number(a.x) + ", y=" + number(a.y) +
            ", w=" + number(a.width) + ", h=" + number(a.height) + ")");
}
