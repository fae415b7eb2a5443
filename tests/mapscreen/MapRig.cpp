#include "tests/mapscreen/MapRig.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "KLG.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "game/screen/map/MapInterfaceLayer.hpp"
#include "sys/Config.hpp"

namespace maptest {

std::vector<std::string> RecordingStateMachine::states() const { return statesSince(0); }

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
    images = std::make_unique<media::ImageLoader>(media::AssetRoot(std::string(QB_BUILD_DIR) + "/assets"), queue);
    KLG::initAssetsManager(std::make_shared<TKAssetsManager>(*images, queue));
    fsm = std::make_shared<RecordingStateMachine>();
    KLG::regFiniteStateMachine(fsm);
    ads = std::make_shared<RecordingAds>();
    ApiManager::create(ads);
    mapProxy = std::make_shared<MapProxy>();
    KLG::registerProxy(MapProxy::NAME, mapProxy);

    // The interface atlas, loaded at start-up for the whole run.
    auto ui = std::make_shared<TKAssetsGroup>("uitools", "ui");
    ui->textureAtlases.emplace_back(Config::UITOOLS_PFIX, "uinxf1010b/uitools.xml");
    bool loaded = false;
    KLG::assetMan()->loadGroup(ui, [&loaded](const std::vector<std::any>&) { loaded = true; });
    for (int frame = 0; frame < 50 && !loaded; ++frame) queue.runPending();
    EXPECT_TRUE(loaded) << "the interface atlas did not load from the generated asset tree";
    stage = std::make_shared<display::Stage>(1136, 768);
}

Progress openedThrough(int level, int part) {
    const auto& levels = MapWorld::get().mapProxy->data().gameMapLevelData;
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

MapRig::MapRig(const Progress& progress, double screenWidth, double screenHeight) {
    MapWorld& world = MapWorld::get();
    Config::screenWidth = screenWidth;
    Config::screenHeight = screenHeight;
    world.stage->setStageSize(screenWidth, screenHeight);

    MapDataVO& data = world.mapProxy->data();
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
    host_ = std::make_shared<host::Host>(world.clock, host::Host::Settings{std::filesystem::temp_directory_path()},
                                         world.hostLog);
    GSegment::engines["host"] = host_;
    world.fsm->sent.clear();
    world.ads->banners.clear();

    screen_ = std::make_shared<MapScreen>();
    screen_->addEventListener(BaseApplicationScreen::ONLOADED, [this](display::Event&) { ++onloaded_; });
    world.stage->addChild(screen_);
    for (int frame = 0; frame < 100 && onloaded_ == 0; ++frame) world.queue.runPending();
    EXPECT_EQ(onloaded_, 1) << "the map did not finish building";
}

MapRig::~MapRig() {
    if (!screen_->isDisposed()) screen_->dispose();
    screen_->removeFromParent();
    MapWorld::get().stage->juggler().purge();
}

PartButtonTM& MapRig::button(int islandIndex, int partIndex) const {
    return *island(islandIndex).partButtons().at(std::size_t(partIndex));
}

void MapRig::press(double x, double y, int pointer) {
    MapWorld::get().stage->processTouch(pointer, display::TouchPhase::Began, x, y);
}

void MapRig::move(double x, double y, int pointer) {
    MapWorld::get().stage->processTouch(pointer, display::TouchPhase::Moved, x, y);
}

void MapRig::release(double x, double y, int pointer) {
    MapWorld::get().stage->processTouch(pointer, display::TouchPhase::Ended, x, y);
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
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) MapWorld::get().stage->advanceTime(1.0 / 60);
}

void MapRig::swipe(double dx) {
    const display::Point at = islandPicturePoint(screen_->currentLandAt);
    drag(at.x, at.y, dx);
    run(0.6);
}

}  // namespace maptest
