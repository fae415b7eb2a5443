/*
 * Simulates an advert service with local state that the overlay draws. A full-screen request waits
 * in requests_ until update() has counted it down, which sets ready_ and raises the received
 * event. showFullscreen() then trades ready_ for fullscreenShown_, and closeFullscreen() clears
 * that and raises the presented event. Changes to what is drawn end in an overlay refresh, because
 * the overlay does not watch this state itself.
 */
#include "platform/ads/AdNetwork.hpp"

#include <algorithm>
#include <iostream>

namespace ads {

// At least one frame is needed: update() decrements before testing for zero, so a count starting
// at 0 would go to -1 and never come due.
AdNetwork::AdNetwork(int receiveFrames, Log log)
    : receiveFrames_(std::max(receiveFrames, 1)), log_(std::move(log)), overlay_(std::make_shared<AdOverlay>(*this)) {}

// overlay() hands out shared ownership, so the overlay may outlive this object and must drop its
// pointer back.
AdNetwork::~AdNetwork() { overlay_->detach(); }

void AdNetwork::log(const std::string& line) const {
    if (log_) log_("AdNetwork: " + line);
    else std::cerr << "AdNetwork: " << line << '\n';
}

void AdNetwork::setBannerUnit(const std::string& unit) {
    bannerUnit_ = unit;
    log("banner unit " + unit);
}

void AdNetwork::setFullscreenUnit(const std::string& unit) {
    fullscreenUnit_ = unit;
    log("full-screen unit " + unit);
}

void AdNetwork::showBanner(int positionCode) {
    if (positionCode != kTopCenter && positionCode != kBottomLeft && positionCode != kBottomRight) {
        log("show banner at unknown position " + std::to_string(positionCode) + ", nothing shown");
        return;
    }
    bannerShown_ = true;
    bannerPosition_ = positionCode;
    log("show banner at position " + std::to_string(positionCode));
    overlay_->refresh();
}

void AdNetwork::hideBanner() {
    bannerShown_ = false;
    log("hide banner");
    overlay_->refresh();
}

BannerRect AdNetwork::bannerRect() const {
    // The standard banner grows with the screen as it would on a phone of that height.
    double scale = std::max(0.5, screenH_ / 640.0);
    // On the default 1136x768 screen the scale is 1.2, giving 384x60; at bottom right that puts
    // the corner at x 752, y 708.
    BannerRect r{0, 0, kBannerWidth * scale, kBannerHeight * scale};
    switch (bannerPosition_) {
        case kTopCenter: r.x = (screenW_ - r.width) / 2; break;
        case kBottomLeft: r.y = screenH_ - r.height; break;
        case kBottomRight:
            r.x = screenW_ - r.width;
            r.y = screenH_ - r.height;
            break;
        default: break;
    }
    return r;
}

void AdNetwork::requestFullscreen() {
    requests_.push_back(receiveFrames_);
    log("full-screen advert requested");
}

void AdNetwork::showFullscreen() {
    if (!ready_ || fullscreenShown_) {
        log(fullscreenShown_ ? "show full-screen advert: one is already shown"
                             : "show full-screen advert: none received, nothing shown");
        return;
    }
    ready_ = false;
    fullscreenShown_ = true;
    log("full-screen advert shown");
    overlay_->refresh();
}

void AdNetwork::closeFullscreen() {
    if (!fullscreenShown_) return;
    fullscreenShown_ = false;
    log("full-screen advert closed, presented");
    overlay_->refresh();
    // Raised last, so a listener sees the advert closed and can show another one at once.
    listeners_.dispatch(AdEvent::FullscreenPresented);
}

bool AdNetwork::handleBack() {
    if (!fullscreenShown_) return false;
    closeFullscreen();
    return true;
}

void AdNetwork::update() {
    if (requests_.empty()) return;
    int due = 0;
    for (int& left : requests_)
        if (--left == 0) ++due;
    // Finished counts are removed before any event goes out, so a listener may request again
    // without disturbing the loop above; its new request starts counting on the next update.
    std::erase(requests_, 0);
    for (int i = 0; i < due; ++i) {
        ready_ = true;
        log("full-screen advert received");
        listeners_.dispatch(AdEvent::FullscreenReceived);
    }
}

void AdNetwork::setScreenSize(double width, double height) {
    screenW_ = width;
    screenH_ = height;
    overlay_->refresh();
}

void AdNetwork::setLabelFont(const std::string& name) {
    labelFont_ = name;
    overlay_->refresh();
}

int AdNetwork::addListener(AdEvent event, std::function<void()> fn) {
    return listeners_.add([event, fn = std::move(fn)](AdEvent raised) {
        if (raised == event) fn();
    });
}

}  // namespace ads
