#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>

#include "Main.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "data/map/MapProxy.hpp"
#include "game/screen/map/MapScreen.hpp"
#include "game/screen/map/components/MapLevelIslandTM.hpp"
#include "game/screen/map/components/PartButtonTM.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "tests/spine/PlatformRig.hpp"
#include "tests/spine/Storage.hpp"

namespace maptest {

// Takes every state sent, in order, with its parameter; hands it on to the state engine
// when `forwardTo` is set.
class RecordingStateMachine : public GFiniteStateMachine {
public:
    struct Sent {
        std::string state;
        std::any params;
    };
    void setState(const std::string& state, const std::any& params) override {
        sent.push_back({state, params});
        if (forwardTo) forwardTo->setState(state, params);
    }
    std::vector<std::string> states() const;
    // The states sent since the given count.
    std::vector<std::string> statesSince(std::size_t from) const;

    std::vector<Sent> sent;
    std::shared_ptr<GFiniteStateMachine> forwardTo;
};

// The running game as the map sees it, made once per test program: the start-up on a
// headless platform (asset manager with the interface atlas, sound manager with the tap
// sound, the proxies on a private storage folder, the advert bus, the screen root and
// the state engine, which builds this map and stand-ins for the other screens and the
// parts). A recording state machine takes the states first; it hands them on to the
// engine only when a test asks for the whole game.
class MapWorld {
public:
    static MapWorld& get();
    ~MapWorld();

    void frame() { platform->frame(); }
    MapProxy& mapProxy() const;
    display::Stage& stage() const { return *platform->stage; }
    host::Host& host() const { return platform->host; }
    ads::AdNetwork& ads() const { return platform->ads; }
    // How often BACK reached the host with nobody taking it (the game would leave).
    int backsLeftToTheHost() const;
    // Plays of the tap sound under way (a play lasts some frames).
    int tapSoundsPlaying() const;

    spinetest::Storage storage;
    std::unique_ptr<spinetest::PlatformRig> platform;
    std::shared_ptr<Main> game;
    std::shared_ptr<RecordingStateMachine> fsm;
    std::shared_ptr<GFiniteStateMachine> engine;
    // The picture the main menu's stand-in loads; a missing one makes the menu fail to load.
    inline static const std::string kMainMenuPicture = "mnb301cf/mmbg.jpg";
    std::string mainMenuPicture = kMainMenuPicture;

private:
    MapWorld();
    static bool tapSoundReady();
};

// Part statuses and best scores of a progress tree, by chapter then part.
struct PartRecord {
    std::string status;
    int score = 0;
};
using Progress = std::vector<std::vector<PartRecord>>;

// Replaces the progress tree.
void setProgress(const Progress& progress);

// Every part of the chapters before `level` and of `level` before `part` completed (best
// score 100 × its number), then (level, part) open.
Progress openedThrough(int level, int part);

// A map screen built on the stage over a given progress tree.
class MapRig {
public:
    explicit MapRig(const Progress& progress, double screenWidth = 1136, double screenHeight = 768);
    // A map the game has built and shows; the game disposes it.
    explicit MapRig(std::shared_ptr<MapScreen> shown);
    ~MapRig();

    MapScreen& screen() const { return *screen_; }
    MapLevelIslandTM& island(int index) const { return *screen_->island(index); }
    PartButtonTM& button(int islandIndex, int partIndex) const;
    RecordingStateMachine& fsm() const { return *MapWorld::get().fsm; }
    host::Host& host() const { return MapWorld::get().host(); }
    void back() { host().keyDown(host::backKeyCode); }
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
    std::shared_ptr<MapScreen> screen_;
    bool owned_ = true;
    int onloaded_ = 0;
};

}  // namespace maptest
