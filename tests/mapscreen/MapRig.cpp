/*
 * Runs one shared headless game for the map tests and drives a map screen in it by touches, keys
 * and frames. MapWorld starts the game on first use, waits for the main menu, then registers a
 * recording state machine, so the states the map asks for are noted and go no further unless
 * forwardTo is set. Each MapRig writes a progress tree, builds a screen over it on the shared
 * stage and takes it down at the end. The world outlives the rigs, so tests compare counts from
 * before and after a step.
 */
#include "tests/mapscreen/MapRig.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "game/SoundList.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/spine/StandIns.hpp"
#include "game/screen/map/MapInterfaceLayer.hpp"
#include "sys/Config.hpp"

namespace maptest {

namespace {
// What the host writes when BACK reaches it untaken.
const std::string kBackLeft = "BACK not handled";
}  // namespace

std::vector<std::string> RecordingStateMachine::states() const { return statesSince(0); }

// A count at or past the end gives an empty list. Building a MapRig over a progress tree empties
// sent, so a count taken before that no longer fits.
std::vector<std::string> RecordingStateMachine::statesSince(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < sent.size(); ++i) out.push_back(sent[i].state);
    return out;
}

MapWorld& MapWorld::get() {
    static MapWorld world;
    return world;
}

MapWorld::MapWorld() {
    platform = std::make_unique<spinetest::PlatformRig>(storage.path, std::filesystem::path(QB_BUILD_DIR) / "assets");
    StateEngineClasses classes = spinetest::testClasses();
    classes.map = {MapScreen::NAME, [] { return std::make_shared<MapScreen>(); }};
    classes.mainMenu = {spinetest::MAIN_MENU,
                        [this] { return std::make_shared<spinetest::TestMenuScreen>(spinetest::MAIN_MENU, mainMenuPicture); }};
    spinetest::registerChapters();
    game = std::make_shared<Main>(*platform->platform, std::move(classes));
    platform->overlay->addChild(game);
    // The start-up is done once the main menu shows and the tap sound is in.
    auto started = [this] {
        const ApplicationRoot* root = ApplicationRoot::instance();
        return tapSoundReady() && root && root->currentScreenName() == spinetest::MAIN_MENU && !root->pendingScreen();
    };
    // The start-up needs frames to get on, but 200 at most, so a start that hangs fails the check
    // instead of looping for ever.
    for (int i = 0; i < 200 && !started(); ++i) frame();
    EXPECT_TRUE(started()) << "the game did not start";
    // Keep the engine before the recorder is registered, so a test can still reach it through
    // forwardTo. The recorder is made only now, so sent holds no state of the start-up.
    engine = GSegment::FSM;
    fsm = std::make_shared<RecordingStateMachine>();
    KLG::regFiniteStateMachine(fsm);
}

MapWorld::~MapWorld() {
    game->shutdown();
}

bool MapWorld::tapSoundReady() {
    const auto& sounds = KLG::soundMan();
    return sounds && sounds->soundCacheData().soundInterface.count(SoundList::TAB_01) == 1;
}

MapProxy& MapWorld::mapProxy() const { return *KLG::getProxy<MapProxy>(MapProxy::NAME); }

// Counts over the host's whole log, which is not cleared between rigs, so only the difference
// between two calls tells what a test did.
int MapWorld::backsLeftToTheHost() const {
    const std::string log = platform->log.str();
    int count = 0;
    for (std::size_t at = log.find(kBackLeft); at != std::string::npos; at = log.find(kBackLeft, at + 1)) ++count;
    return count;
}

int MapWorld::tapSoundsPlaying() const {
    int count = 0;
    for (const auto& play : KLG::soundMan()->playingSounds()) count += play->url == SoundList::TAB_01;
    return count;
}

// For example, (1, 2) gives chapter 0 with its parts completed at 100, 200 and so on, chapter 1
// with parts 0 and 1 at 100 and 200, and part 2 open with score 0. What comes after has no record.
Progress openedThrough(int level, int part) {
    const auto& levels = MapWorld::get().mapProxy().data().gameMapLevelData;
    Progress progress;
    for (int c = 0; c <= level; ++c) {
        progress.emplace_back();
        const int last = c < level ? int(levels[c].parts.size()) - 1 : part;
        for (int p = 0; p <= last; ++p) {
            const bool open = c == level && p == part;
            progress.back().push_back({open ? "" : "completed", open ? 0 : 100 * (p + 1)});
        }
    }
    return progress;
}

// Names are taken from the game's level data by index, unchecked, so the tree must not have more
// chapters or parts than that data.
void setProgress(const Progress& progress) {
    MapDataVO& data = MapWorld::get().mapProxy().data();
    data.visitedMapData.userMapLevelData.clear();
    for (std::size_t c = 0; c < progress.size(); ++c) {
        auto chapter = std::make_shared<UserLevelDataVO>();
        chapter->name = data.gameMapLevelData[c].name;
        for (std::size_t p = 0; p < progress[c].size(); ++p) {
            auto record = std::make_shared<UserLevelPartDataVO>();
            record->name = data.gameMapLevelData[c].parts[p].name;
            record->status = progress[c][p].status;
            record->score = progress[c][p].score;
            chapter->parts.push_back(record);
        }
        data.visitedMapData.userMapLevelData.push_back(chapter);
    }
}

MapRig::MapRig(std::shared_ptr<MapScreen> shown) : screen_(std::move(shown)), owned_(false), onloaded_(1) {}

MapRig::MapRig(const Progress& progress, double screenWidth, double screenHeight) {
    MapWorld& world = MapWorld::get();
    // Sizes and progress are set before the screen is made, so that it is built over them.
    Config::screenWidth = screenWidth;
    Config::screenHeight = screenHeight;
    world.host().setFullScreenSize(int(screenWidth), int(screenHeight));
    world.stage().setStageSize(screenWidth, screenHeight);

    setProgress(progress);
    world.fsm->sent.clear();
    world.fsm->forwardTo.reset();
    world.ads().hideBanner();

    screen_ = std::make_shared<MapScreen>();
    // Listen before addChild, so an event sent while the screen is added counts too. The lambda
    // keeps this rig's address, so the rig must not move while the screen can send it.
    screen_->addEventListener(BaseApplicationScreen::ONLOADED, [this](display::Event&) { ++onloaded_; });
    world.stage().addChild(screen_);
    for (int frame = 0; frame < 100 && onloaded_ == 0; ++frame) world.frame();
    EXPECT_EQ(onloaded_, 1) << "the map did not finish building";
}

MapRig::~MapRig() {
    if (!owned_) return;
    if (!screen_->isDisposed()) screen_->dispose();
    screen_->removeFromParent();
    // The juggler belongs to the shared stage, so a tween left running would go on into the next
    // test.
    MapWorld::get().stage().juggler().purge();
}

PartButtonTM& MapRig::button(int islandIndex, int partIndex) const {
    return *island(islandIndex).partButtons().at(std::size_t(partIndex));
}

void MapRig::press(double x, double y, int pointer) {
    MapWorld::get().stage().processTouch(pointer, display::TouchPhase::Began, x, y);
}

void MapRig::move(double x, double y, int pointer) {
    MapWorld::get().stage().processTouch(pointer, display::TouchPhase::Moved, x, y);
}

void MapRig::release(double x, double y, int pointer) {
    MapWorld::get().stage().processTouch(pointer, display::TouchPhase::Ended, x, y);
}

void MapRig::tap(double x, double y, int pointer) {
    press(x, y, pointer);
    release(x, y, pointer);
}

void MapRig::drag(double x, double y, double dx, int pointer) {
    press(x, y, pointer);
    move(x + dx / 2, y, pointer);
    move(x + dx, y, pointer);
    release(x + dx, y, pointer);
}

display::Point MapRig::islandPicturePoint(int islandIndex) const {
    // The point is fixed on the island but the result depends on where the strip is now, so take
    // it again after a slide.
    return island(islandIndex).localToGlobal({400, 30});
}

display::Point MapRig::buttonCentre(int islandIndex, int partIndex) const {
    return button(islandIndex, partIndex).localToGlobal({37, 44});
}

void MapRig::tapButton(int islandIndex, int partIndex) {
    const display::Point at = buttonCentre(islandIndex, partIndex);
    tap(at.x, at.y);
}

void MapRig::tapQuit() {
    const auto& quit = screen_->interfaceLayer->quitButton();
    const display::Point at = quit->localToGlobal({quit->width() / 2, quit->height() / 2});
    tap(at.x, at.y);
}

void MapRig::run(double seconds) {
    // Sixty frames count as a second, rounded to the nearest frame: 0.6 gives 36.
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) MapWorld::get().frame();
}

void MapRig::swipe(double dx) {
    const display::Point at = islandPicturePoint(screen_->currentLandAt);
    drag(at.x, at.y, dx);
    // Longer than the half second of a full slide, so the strip is at rest on return.
    run(0.6);
}

}  // namespace maptest
