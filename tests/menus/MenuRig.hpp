#pragma once
#include <any>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "api/admob/AdsExtension.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Host.hpp"
#include "runtime/eng/params/StateEngineClasses.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/spine/PlatformRig.hpp"
#include "tests/spine/Storage.hpp"

class Main;

namespace menustest {

// What the menus sent, in one order: states as "state:<name>", advert calls as "ads:<call>".
using Journal = std::vector<std::string>;

// Records every state it is sent, with its parameter.
class RecordingStates : public GFiniteStateMachine {
public:
    explicit RecordingStates(Journal& journal) : journal_(journal) {}
    void setState(const std::string& state, const std::any& params) override;
    std::vector<std::string> states;
    std::vector<std::any> params;
    int count(const std::string& state) const;

private:
    Journal& journal_;
};

// The ad network, as calls written to the journal.
class RecordingAds : public AdsExtension {
public:
    explicit RecordingAds(Journal& journal) : journal_(journal) {}
    void setBannerUnit(const std::string&) override {}
    void setFullscreenUnit(const std::string&) override {}
    void showBanner(int positionCode) override { journal_.push_back("ads:banner " + std::to_string(positionCode)); }
    void hideBanner() override { journal_.push_back("ads:hide"); }
    void requestFullscreen() override { journal_.push_back("ads:request"); }
    void showFullscreen() override {}
    int addListener(Event, std::function<void()>) override { return 1; }
    void removeListener(int) override {}

private:
    Journal& journal_;
};

// A headless run of the game on the spine's headless platform over the generated asset
// tree, started as the executable starts it (splash, services, screen root, interface
// atlas and tap sound), and then handed a
// recording state machine and a recording advert bus, so that a menu screen put on the
// stage shows what it sends. The menu music is registered as the state engine would.
class MenuRig {
public:
    explicit MenuRig(int screenWidth = 1136, int screenHeight = 768);
    // The game's own state engine with these screens, and the real advert bus.
    explicit MenuRig(StateEngineClasses screens, int screenWidth = 1136, int screenHeight = 768);
    ~MenuRig();

    // One frame of the main loop, in the runner's order.
    void frame() { headless.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s);
    // Frames until the state is sent once more (false when it is not).
    bool framesUntil(const std::string& state, int limit = 200);

    // Shows a screen as the game's screen root shows it, under its registry name (the
    // root is on the stage); the main menu shown so is the one BACK may leave the game from.
    void show(const std::string& name, std::shared_ptr<display::DisplayObject> screen);

    // A tap at the centre of the object as it shows on screen.
    void tap(const display::DisplayObject& object);
    void tapAt(double x, double y);

    // The object of that name under root, depth first; null when none.
    static display::DisplayObject* find(display::DisplayObject& root, const std::string& name);
    bool logged(const std::string& text) const;
    // Plays of the url still listed by the sound manager.
    int plays(const std::string& url) const;
    // The volume of the whole sound output, and of the first listed play of the url.
    double outputVolume() const;
    double playVolume(const std::string& url) const;
    bool splashRemoved() const;

    // The managers the start-up made.
    TKAssetsManager& assets() const;
    TKSoundManager& sounds() const;

    std::vector<std::string> log;  // debug lines, plain trace lines, sound and advert lines
    spinetest::Storage storage;
    spinetest::PlatformRig headless;
    host::Host& host;
    std::shared_ptr<display::Stage>& stage;
    std::ostringstream& hostLog;
    std::shared_ptr<Main> main;
    Journal journal;
    std::shared_ptr<RecordingStates> states;
    std::shared_ptr<RecordingAds> ads;

private:
    MenuRig(StateEngineClasses screens, bool recording, int screenWidth, int screenHeight);
};

}  // namespace menustest
