#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdOverlay.hpp"
#include "platform/host/ListenerList.hpp"

namespace ads {

enum class AdEvent { FullscreenReceived, FullscreenPresented };

// Where the banner sits on the screen, in screen pixels.
struct BannerRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const BannerRect&) const = default;
};

// The ad network as the game sees it, with no network behind it: a banner strip and a
// full-screen advert drawn as placeholders. A full-screen request is "received" after a
// delay counted in frames of `update()`; shown, it stays until the player closes it with a
// tap or BACK, and then it is "presented". Every call writes a debug line.
class AdNetwork {
public:
    using Log = std::function<void(const std::string&)>;

    // Banner position codes.
    static constexpr int kTopCenter = 2;
    static constexpr int kBottomLeft = 7;
    static constexpr int kBottomRight = 9;
    // The standard banner, before it is scaled for the screen.
    static constexpr double kBannerWidth = 320, kBannerHeight = 50;

    // Frames from a request to its "received": half a second of game time at `fps`.
    static constexpr int receiveFramesAt(int fps) { return fps / 2; }

    // `receiveFrames`: frames from a request to its "received".
    explicit AdNetwork(int receiveFrames, Log log = {});
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    void setBannerUnit(const std::string& unit);
    void setFullscreenUnit(const std::string& unit);
    const std::string& bannerUnit() const { return bannerUnit_; }
    const std::string& fullscreenUnit() const { return fullscreenUnit_; }

    // Shows the banner at a position code (2, 7 or 9); it stays there until the next show
    // or hide. Any other code changes nothing.
    void showBanner(int positionCode);
    void hideBanner();
    bool bannerShown() const { return bannerShown_; }
    int bannerPosition() const { return bannerPosition_; }
    BannerRect bannerRect() const;

    void requestFullscreen();
    bool fullscreenReady() const { return ready_; }
    // Shows a received advert; with none received it shows nothing.
    void showFullscreen();
    bool fullscreenShown() const { return fullscreenShown_; }
    // The player closes the shown advert: "presented" follows.
    void closeFullscreen();
    // BACK goes to the shown full-screen advert first: true when it took it.
    bool handleBack();

    // Once a frame: counts the requests down and raises "received" for those due.
    void update();

    // The placeholders drawn above the game (see AdOverlay).
    std::shared_ptr<AdOverlay> overlay() const { return overlay_; }
    void setScreenSize(double width, double height);
    // The bitmap font the placeholders are labelled in.
    void setLabelFont(const std::string& name);
    const std::string& labelFont() const { return labelFont_; }
    double screenWidth() const { return screenW_; }
    double screenHeight() const { return screenH_; }

    int addListener(AdEvent event, std::function<void()> fn);
    void removeListener(int id) { listeners_.remove(id); }

private:
    void log(const std::string& line) const;

    int receiveFrames_;
    Log log_;
    std::string bannerUnit_, fullscreenUnit_;
    bool bannerShown_ = false;
    int bannerPosition_ = 0;
    std::vector<int> requests_;  // frames left for each request in flight
    bool ready_ = false;         // an advert received and not shown yet
    bool fullscreenShown_ = false;
    double screenW_ = 1136, screenH_ = 768;
    std::string labelFont_;
    std::shared_ptr<AdOverlay> overlay_;
    host::ListenerList<AdEvent> listeners_;
};

}  // namespace ads
