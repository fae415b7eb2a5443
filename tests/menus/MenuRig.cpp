/*
 * Starts the game headless and gives the menu tests their handles on it. The shared constructor
 * builds the platform, adds Main to the overlay and runs frames until the start-up reports itself
 * ready. In recording mode it then swaps in a state machine and an advert bus that write to one
 * journal, so the order between the two kinds of call is kept. The remaining methods drive frames
 * and touches, or search the log, the display tree and the listed sounds.
 */
#include "tests/menus/MenuRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BuildSettings.hpp"
#include "KLG.hpp"
#include "Main.hpp"
#include "application/ApplicationRoot.hpp"
#include "game/screen/mainmenu/MainMenuScreen.hpp"
#include "game/SoundList.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TouchPhase.hpp"
#include "runtime/eng/params/StateEngineClasses.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "segment/GSegment.hpp"
#include "utils/Trace.hpp"

namespace menustest {

namespace {
const std::string kAssets = std::string(QB_BUILD_DIR) + "/assets";
}  // namespace

void RecordingStates::setState(const std::string& state, const std::any& value) {
    // Both lists grow together, so `params[i]` always belongs to `states[i]`.
    states.push_back(state);
    params.push_back(value);
    journal_.push_back("state:" + state);
}

int RecordingStates::count(const std::string& state) const { return int(std::count(states.begin(), states.end(), state)); }

namespace {

// The recording rig's game knows which screen is its main menu, and builds no screen itself.
StateEngineClasses recordingClasses() {
    StateEngineClasses classes;
    classes.mainMenu.NAME = MainMenuScreen::NAME;
    return classes;
}

}  // namespace

MenuRig::MenuRig(int screenWidth, int screenHeight) : MenuRig(recordingClasses(), true, screenWidth, screenHeight) {}

MenuRig::MenuRig(StateEngineClasses screens, int screenWidth, int screenHeight)
    : MenuRig(std::move(screens), false, screenWidth, screenHeight) {}

// Members are built in the order the class declares them, and this relies on it: `log` exists
// before the platform can write to it, `headless` before the references into it, and `journal`
// before the recorders that hold it.
MenuRig::MenuRig(StateEngineClasses screens, bool recording, int screenWidth, int screenHeight)
    : headless(storage.path, kAssets, screenWidth, screenHeight, 1, ads::AdNetwork::receiveFramesAt(KLG::fps()),
               [this](const std::string& line) { log.push_back(line); }),
      host(headless.host),
      stage(headless.stage),
      hostLog(headless.log),
      states(std::make_shared<RecordingStates>(journal)),
      ads(std::make_shared<RecordingAds>(journal)) {
    // Set before Main is made, so that its start-up lines reach `log`, where the wait below looks
    // for them.
    Trace::setSink([this](const std::string& line) { log.push_back(line); });
    main = std::make_shared<Main>(*headless.platform, std::move(screens));
    headless.overlay->addChild(main);
    for (int i = 0; i < 100 && !logged("application ready"); ++i) frame();
    if (!logged("application ready")) ADD_FAILURE() << "the start-up never got ready";
    if (!recording) return;
    // From here on the menus talk to recorders.
    KLG::regFiniteStateMachine(states);
    ApiManager::reset();
    ApiManager::create(ads);
    sounds().addMusicSound(SoundList::MUSIC_MAIN);
    frames(2);
}

// The screens go first, while the services they use are still up, and Main is shut down after
// them. The sink captures this rig, so it is cleared before the rig is gone, but last, to keep the
// lines written during the shutdown.
MenuRig::~MenuRig() {
    stage->removeChildren(true);
    main->shutdown();
    main->removeFromParent(true);
    main.reset();
    Trace::setSink({});
}

void MenuRig::show(const std::string& name, std::shared_ptr<display::DisplayObject> screen) {
    ApplicationRoot::instance()->openScreen(name, std::move(screen), false);
}

TKAssetsManager& MenuRig::assets() const { return *KLG::assetMan(); }
TKSoundManager& MenuRig::sounds() const { return *KLG::soundMan(); }
bool MenuRig::splashRemoved() const { return main->splashRemoved(); }

// Rounds up and adds one frame, so at least `s` has passed: 0.5 s at 60 frames a second runs 30 +
// 1 = 31.
void MenuRig::seconds(double s) { frames(int(std::ceil(s * headless.clock.fps())) + 1); }

bool MenuRig::framesUntil(const std::string& state, int limit) {
    // Counting from here leaves out earlier sends: if the state was already sent once, the wait is
    // for the second.
    const int before = states->count(state);
    for (int i = 0; i < limit && states->count(state) == before; ++i) frame();
    return states->count(state) > before;
}

void MenuRig::tapAt(double x, double y) {
    stage->processTouch(1, display::TouchPhase::Began, x, y);
    stage->processTouch(1, display::TouchPhase::Ended, x, y);
}

void MenuRig::tap(const display::DisplayObject& object) {
    const display::Rectangle box = object.getBounds(nullptr);
    tapAt(box.x + box.width / 2, box.y + box.height / 2);
}

// The root itself is tried first, and with duplicate names the first one met wins.
display::DisplayObject* MenuRig::find(display::DisplayObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(&root);
    if (!container) return nullptr;
    for (int i = 0; i < container->numChildren(); ++i) {
        if (display::DisplayObject* found = find(*container->getChildAt(i), name)) return found;
    }
    return nullptr;
}

bool MenuRig::logged(const std::string& text) const {
    // Matches any part of a line, so callers can give just the start of a message.
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int MenuRig::plays(const std::string& url) const {
    const auto& listed = sounds().playingSounds();
    return int(std::count_if(listed.begin(), listed.end(), [&](const auto& item) { return item->url == url; }));
}

}  // namespace menustest
