#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.hpp"

namespace ads {

class AdNetwork;

// What the advert stand-in draws above the game, in screen pixels: the banner strip where
// it was put, and the full-screen placeholder, which a tap closes. The runner draws it
// after the game's stage and hands it touches first; a touch that lands on it (hitTest
// not null) is the advert's and never reaches the game.
class AdOverlay : public display::Sprite {
public:
    // `network` owns the overlay and outlives its use of it (it detaches on destruction).
    explicit AdOverlay(AdNetwork& network) : network_(&network) {}

    std::string_view className() const override { return "AdOverlay"; }

    // Rebuilds the drawing from the network's state; called on every change, never per frame.
    void refresh();
    void detach();

private:
    std::shared_ptr<display::Sprite> placeholder(double width, double height, std::uint32_t color,
                                                 const std::string& label, double fontSize);

    AdNetwork* network_;
};

}  // namespace ads
