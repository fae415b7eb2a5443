/*
 * Draws the adverts as a disposable tree of sprites: refresh() drops the children and builds new
 * ones from the network's current state, so no drawn object is updated in place. A tap goes the
 * other way, from the full-screen sprite's listener to closeFullscreen(), which leads back into
 * refresh().
 */
#include "platform/ads/AdOverlay.hpp"

#include "platform/ads/AdNetwork.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"

namespace ads {

std::shared_ptr<display::Sprite> AdOverlay::placeholder(double width, double height, std::uint32_t color,
                                                        const std::string& label, double fontSize) {
    auto box = std::make_shared<display::Sprite>();
    box->addChild(std::make_shared<display::Quad>(width, height, color));
    auto text = std::make_shared<display::TextField>(width, height, label, network_->labelFont(), fontSize, 0xFFFFFF);
    text->setTouchable(false);
    box->addChild(text);
    return box;
}

void AdOverlay::refresh() {
    removeChildren(true);
    // After detach() the overlay stays empty, even if someone still holds it.
    if (!network_) return;
    if (network_->bannerShown()) {
        BannerRect r = network_->bannerRect();
        auto banner = placeholder(r.width, r.height, 0x3A3A3A, "Advert", r.height * 0.5);
        banner->setName("adBanner");
        banner->setX(r.x);
        banner->setY(r.y);
        addChild(banner);
    }
    if (network_->fullscreenShown()) {
        double w = network_->screenWidth(), h = network_->screenHeight();
        auto full = placeholder(w, h, 0x202020, "Advert - tap to close", h * 0.06);
        full->setName("adFullscreen");
        // The sprite is captured as a raw pointer because a shared one, held by its own listener,
        // would keep it alive forever.
        full->addEventListener(display::TouchEvent::kType, [this, target = full.get()](display::Event& e) {
            auto* touch = static_cast<display::TouchEvent&>(e).getTouch(*target, display::TouchPhase::Ended);
            if (touch && network_) network_->closeFullscreen();
        });
        addChild(full);
    }
}

void AdOverlay::detach() {
    network_ = nullptr;
    removeChildren(true);
}

}  // namespace ads
