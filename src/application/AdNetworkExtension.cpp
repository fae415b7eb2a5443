/*
 * Passes each extension call straight to the host's ad network and keeps no listeners of its own;
 * only the event type is translated on the way.
 */
#include "application/AdNetworkExtension.hpp"

#include "platform/ads/AdNetwork.hpp"

void AdNetworkExtension::setBannerUnit(const std::string& unit) { network_.setBannerUnit(unit); }
void AdNetworkExtension::setFullscreenUnit(const std::string& unit) { network_.setFullscreenUnit(unit); }
void AdNetworkExtension::showBanner(int positionCode) { network_.showBanner(positionCode); }
void AdNetworkExtension::hideBanner() { network_.hideBanner(); }
void AdNetworkExtension::requestFullscreen() { network_.requestFullscreen(); }
void AdNetworkExtension::showFullscreen() { network_.showFullscreen(); }

int AdNetworkExtension::addListener(Event event, std::function<void()> listener) {
    // Whatever is not FullscreenReceived becomes FullscreenPresented, so a third event would need
    // a branch of its own.
    const ads::AdEvent type =
        event == Event::FullscreenReceived ? ads::AdEvent::FullscreenReceived : ads::AdEvent::FullscreenPresented;
    return network_.addListener(type, std::move(listener));
}

void AdNetworkExtension::removeListener(int id) { network_.removeListener(id); }
