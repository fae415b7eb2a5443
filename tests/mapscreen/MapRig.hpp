#pragma once
#include <any>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "api/admob/AdsExtension.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "data/map/MapProxy.hpp"
#include "game/screen/map/MapScreen.hpp"
#include "game/screen/map/components/MapLevelIslandTM.hpp"
#include "game/screen/map/components/PartButtonTM.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/FrameClock.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

namespace maptest {

// Takes every state the map sends, in order, with its parameter.
class RecordingStateMachine : public GFiniteStateMachine {
public:
    struct Sent {
        std::string state;
        std::any params;
    };
    void setState(const std::string& state, const std::any& params) override { sent.push_back({state, params}); }
    std::vector<std::string> states() const;
    // The states sent since the given count.
    std::vector<std::string> statesSince(std::size_t from) const;

    std::vector<Sent> sent;
};

// The ad network as the advert proxy sees it: it only remembers where banners went.
class RecordingAds : public AdsExtension {
public:
    void setBannerUnit(const std::string&) override {}
    void setFullscreenUnit(const std::string&) override {}
    void showBanner(int positionCode) override { banners.push_back(positionCode); }
    void hideBanner() override { banners.push_back(0); }
    void requestFullscreen() override {}
    void showFullscreen() override {}
    int addListener(Event, std::function<void()>) override { return 1; }
    void removeListener(int) override {}

    std::vector<int> banners;
};

// What the map needs of a running game, made once per test program: the asset manager
// over the generated asset tree with the interface atlas loaded, the map proxy, a
// recording state machine, the advert bus, the host and a stage of the screen's size.
struct MapWorld {
    static MapWorld& get();

    host::FrameClock clock{60};
    host::FrameQueue queue;
    std::ostringstream hostLog;
    std::unique_ptr<media::ImageLoader> images;
    std::shared_ptr<RecordingStateMachine> fsm;
    std::shared_ptr<RecordingAds> ads;
    std::shared_ptr<MapProxy> mapProxy;
    std::shared_ptr<display::Stage> stage;

private:
    MapWorld();
};

// Part statuses and best scores of a progress tree, by chapter then part.
struct PartRecord {
    std::string status;
    int score = 0;
};
using Progress = std::vector<std::vector<PartRecord>>;

// Every part of the chapters before `level` and of `level` before `part` completed (best
// score 100 × its number), then (level, part) open.
Progress openedThrough(int level, int part);

// A map screen built on the stage over a given progress tree.
class MapRig {
public:
    explicit MapRig(const Progress& progress, double screenWidth = 1136, double screenHeight = 768);
    ~MapRig();

    MapScreen& screen() const { return *screen_; }
    MapLevelIslandTM& island(int index) const { return *screen_->island(index); }
    PartButtonTM& button(int islandIndex, int partIndex) const;
    RecordingStateMachine& fsm() const { return *MapWorld::get().fsm; }
    // The host of this map alone, so that what BACK did is seen afresh in each test.
    host::Host& host() const { return *host_; }
    void back() { host_->keyDown(host::backKeyCode); }
    int onloadedCount() const { return onloaded_; }

    // Pointer input in screen pixels.
    void press(double x, double y, int pointer = 0);
    void move(double x, double y, int pointer = 0);
    void release(double x, double y, int pointer = 0);
    void tap(double x, double y, int pointer = 0);
    // A drag by dx pixels that begins at (x, y).
    void drag(double x, double y, double dx, int pointer = 0);
    // Where on the screen a point of an island's own picture is (clear of its buttons).
    display::Point islandPicturePoint(int islandIndex) const;
    display::Point buttonCentre(int islandIndex, int partIndex) const;
    void tapButton(int islandIndex, int partIndex);
    void tapQuit();
    // Runs the animation clock for that many seconds, a frame at a time.
    void run(double seconds);
    // Swipes from the island shown to its neighbour (dx < 0: the next) and lets the slide end.
    void swipe(double dx);

private:
    std::shared_ptr<host::Host> host_;
    std::shared_ptr<MapScreen> screen_;
    int onloaded_ = 0;
};

}  // namespace maptest
