/*
 * Adapts the host's ad network to the AdsExtension interface, so the advert proxy depends on that
 * interface alone.
 */
#pragma once
#include "api/admob/AdsExtension.hpp"

namespace ads {
class AdNetwork;
}

// The host's ad network behind the extension the advert proxy drives.
class AdNetworkExtension : public AdsExtension {
public:
    explicit AdNetworkExtension(ads::AdNetwork& network) : network_(network) {}

    void setBannerUnit(const std::string& unit) override;
    void setFullscreenUnit(const std::string& unit) override;
    void showBanner(int positionCode) override;
    void hideBanner() override;
    void requestFullscreen() override;
    void showFullscreen() override;
    int addListener(Event event, std::function<void()> listener) override;
    void removeListener(int id) override;

private:
    // Borrowed, not owned: the network must outlive this object and whatever still calls through
    // it.
    ads::AdNetwork& network_;
};
