#pragma once
#include <functional>
#include <string>

// The ad-network extension as the advert proxy uses it. The host connects the ad network
// behind it.
class AdsExtension {
public:
    enum class Event { FullscreenReceived, FullscreenPresented };

    virtual ~AdsExtension() = default;
    virtual void setBannerUnit(const std::string& unit) = 0;
    virtual void setFullscreenUnit(const std::string& unit) = 0;
    // Position codes: 2 top centre, 7 bottom left, 9 bottom right.
    virtual void showBanner(int positionCode) = 0;
    virtual void hideBanner() = 0;
    virtual void requestFullscreen() = 0;
    virtual void showFullscreen() = 0;
    // Returns an id for removeListener.
    virtual int addListener(Event event, std::function<void()> listener) = 0;
    virtual void removeListener(int id) = 0;
};
