#pragma once
#include <string>

#include <concepts>

#include "assets/AssetsENUM.hpp"
#include "core/display/FittedArea.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Rectangle.hpp"
#include "sys/ScreenFit.hpp"

// The design area, its always-visible safe area, the device screen and the fitting of
// a design-sized view to that screen.
class Config {
public:
    inline static const std::string PLATFORM = "android";
    inline static const std::string& UITOOLS_PFIX = AssetsENUM::UITOOLS;
    inline static const std::string FONTNAME = "TR Dawn Castle";
    static constexpr display::Rectangle gameArea{0, 0, 1136, 768};
    static constexpr display::Rectangle safeArea{88, 64, 960, 640};

    // The device's full-screen size in pixels, set by the start-up.
    static double screenWidth;
    static double screenHeight;

    // The fit of a view of the design area to a screen of sw x sh pixels. It is computed
    // from the design size, never from a view's current bounds, so fitting twice gives the
    // same result. When the chosen case would cut into the safe area (very wide or nearly
    // square screens), the view is refitted with the one scale that shows the safe area whole.
    static ScreenFit fit(double sw, double sh);
    // fit() of the current screen, writing the case's debug line.
    static ScreenFit fitToScreen();
    // Scales and centres a screen or play layer of the design size on the current screen
    // and records what of it is visible in `fitted`.
    static void setToScreen(display::DisplayObject& view, FittedArea& fitted);
    // The same for a view that keeps its own fit values.
    template <class View>
        requires std::derived_from<View, display::DisplayObject> && std::derived_from<View, FittedArea>
    static void setToScreen(View& view) {
        setToScreen(view, view);
    }
};
