// The story play, headless, on the game's own start-up with chapter A:
// - chapter_load_ms: from the part button's states ("removecgma", "rCentSonds", "pngame")
//   to the end of the part's first frame, each time with chapter A unloaded (median);
// - chapter_decode_ms: chapter A's group read, decoded and made into its textures and
//   atlases in one thread, with no frames: the floor a single core gives (median);
// - story_frame_us: one pass of the loop of the busiest chapter A part (A7: its whole
//   roster, a tongue in flight), logic only (median);
// - story_all_frame_us: the same pass with every story character on the scene at once
//   (the roster of tests/storychars/EveryStoryCharacter.hpp on A7's record, with the
//   blood-suckers' atlases and the other characters' sounds beside chapter A's), a tongue
//   in flight, logic only (median); that part plays beside A7, which waits paused;
// - story_batches: draw batches of a busy frame of that part;
// - story_rss_mb: peak resident memory of a run of its own that opens A7 once and plays
//   it for 60 seconds with random pulls;
// - reload_growth_pct: in a run of its own that opens A7 from the map 20 times, each time
//   with chapter A unloaded and followed by two seconds of random pulls, the growth of
//   resident memory from after the 2nd load's play to after the 20th's.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "Main.hpp"
#include "application/ApplicationRoot.hpp"
#include "bench/common/HeadlessGame.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/core/display/screens/IClassicGameScreen.hpp"
#include "game/levels/levela/LevelAAssetsGroup.hpp"
#include "game/levels/levela/part7/LevelPartData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/host/Platform.hpp"
#include "platform/media/image/AssetRoot.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/Math2.hpp"
#include "tests/storychars/EveryStoryCharacter.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBusiestPart = 6;  // A7
constexpr int kWarmUpFrames = 300;  // frames of play before a part's passes are timed
constexpr int kTimedPasses = 5000;
constexpr int kReloads = 20;
constexpr int kPlayBetweenReloads = 120;

std::shared_ptr<CGameScreenLevelLayer> currentPart() {
    auto* root = ApplicationRoot::instance();
    if (!root || !root->currentGameScreen) return nullptr;
    auto* story = dynamic_cast<IClassicGameScreen*>(root->currentGameScreen.get());
    return story ? story->getLevelLayer() : nullptr;
}

// A shot out of the head toward a point above it, as a release sends it.
void shoot(CGameScreenLevelLayer& part, double x, double y) {
    const auto head = part.gameData->headPosition;
    part.targetShotX = x;
    part.targetShotY = y;
    part.targetShotWidth = std::hypot(x - head.x, y - head.y);
    part.targetArea = {x - 50, y - 50, 100, 100};
    part.tangue->setRotation(std::atan2(y - head.y, x - head.x));
    part.dummyHit->setRotation(part.tangue->rotation());
    part.dummyHit->setVisible(true);
    part.shoted = true;
    part.toHome = false;
    part.t = 0;
    part.comboCount = 0;
}

// The median time of one pass of the part's loop, a tongue always out.
double timePasses(CGameScreenLevelLayer& part) {
    std::vector<double> us;
    for (int i = 0; i < kTimedPasses; ++i) {
        if (!part.shoted) shoot(part, Math2::randomIntRange(100, 1036), Math2::randomIntRange(80, 400));
        const auto begin = Clock::now();
        part.loop();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    return bench::median(us);
}

// What the bench does, one step per frame of the run.
struct Driver {
    int loads = 5;
    bool timings = true;  // false: the memory runs, which only play
    int playAfterEachLoad = 0;  // frames of random pulls after each load, before the map
    int finalPlayFrames = 3600;  // after the last load
    std::vector<double> rssAfterLoad;  // MB, after each load's play
    enum class Phase { Menu, Loading, Loaded, Leaving, Play, AllLoading, AllPlay, Done } phase = Phase::Menu;
    std::vector<double> loadMs;
    double frameUs = -1;
    double allFrameUs = -1;
    bool allLoaded = false;
    std::shared_ptr<CGameScreenLevelLayer> allPart;
    std::shared_ptr<ClassicGameScreen> allScreen;
    int batches = -1;
    int waitFrames = 0;
    int playFrames = 0;
    Clock::time_point loadBegin;
    display::ListenerId firstFrameListener = 0;
    std::shared_ptr<CGameScreenLevelLayer> part;

    void openPart() {
        loadBegin = Clock::now();
        playFrames = 0;
        sendState(ApplicationStates::REMOVE_CURRENT_GAMEASSETS);
        sendState(ApplicationStates::REMOVE_CURRENT_SOUNDS);
        sendState(GameStates::OPEN_GAME, OpenGameParamVO{0, kBusiestPart});
        phase = Phase::Loading;
    }

    // Every story character on A7's record, on a screen of its own beside A7's, which waits
    // paused; the part starts when it joins the stage.
    void openEveryCharacter() {
        storyroster::otherStorySounds().registerWith(*KLG::soundMan());
        part->pause();
        allPart = std::make_shared<CGameScreenLevelLayer>(std::make_shared<levela::part7::LevelPartData>(),
                                                          storyroster::everyStoryCharacter());
        allScreen = ClassicGameScreen::make(allPart);
        ApplicationRoot::instance()->currentGameScreen->parent()->addChild(allScreen);
        waitFrames = 0;
        phase = Phase::AllPlay;
    }

    void closeEveryCharacter() {
        allScreen->removeFromParent();
        allScreen->dispose();
        allScreen.reset();
        allPart.reset();
        part->resume();
    }

    void countBatches(display::Stage& stage) {
        if (!part->shoted) shoot(*part, 300, 200);
        part->loop();
        auto renderer = render::SdlRenderer::offscreen(int(stage.stageWidth()), int(stage.stageHeight()));
        if (!renderer) return;
        renderer->beginFrame(0);
        stage.paint(*renderer);
        renderer->endFrame();
        batches = renderer->batchesLastFrame();
    }

    // Random pulls and releases, about one shot a second.
    void playRandomly(display::Stage& stage) {
        const int beat = playFrames % 60;
        if (beat == 0) {
            const auto head = part->localToGlobal(part->gameData->headPosition);
            stage.processTouch(0, display::TouchPhase::Began, head.x, head.y);
        } else if (beat > 0 && beat < 10) {
            const auto to = part->localToGlobal({double(Math2::randomIntRange(100, 1036)), 700.0});
            stage.processTouch(0, display::TouchPhase::Moved, to.x, to.y);
        } else if (beat == 10) {
            stage.endTouch(0);
        }
        ++playFrames;
    }

    // After the run, before the game goes.
    void release() {
        part.reset();
        allPart.reset();
        allScreen.reset();
    }

    void step(Main& game, host::Platform& platform) {
        switch (phase) {
            case Phase::Menu:
                if (game.splashRemoved()) openPart();
                break;
            case Phase::Loading:
                if (auto loaded = currentPart(); loaded && !firstFrameListener) {
                    part = loaded;
                    // Runs after the part's own pass of this frame.
                    firstFrameListener = part->addEventListener("enterFrame", [this](display::Event&) {
                        loadMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - loadBegin).count());
                        part->removeEventListener("enterFrame", firstFrameListener);
                        phase = Phase::Loaded;
                    });
                }
                break;
            case Phase::Loaded:
                firstFrameListener = 0;
                if (playFrames < playAfterEachLoad) {
                    playRandomly(*platform.stage);
                    break;
                }
                if (playAfterEachLoad > 0) rssAfterLoad.push_back(bench::rssMb());
                if (int(loadMs.size()) < loads) {
                    part.reset();
                    sendState(ApplicationStates::OPEN_MAP);
                    phase = Phase::Leaving;
                    waitFrames = 0;
                } else {
                    phase = Phase::Play;
                    playFrames = 0;
                }
                break;
            case Phase::Leaving:
                if (++waitFrames > 60) openPart();
                break;
            case Phase::Play:
                if (timings && playFrames == kWarmUpFrames && allFrameUs < 0) {
                    // Let the characters come on first.
                    frameUs = timePasses(*part);
                    countBatches(*platform.stage);
                    KLG::assetMan()->loadGroup(storyroster::bloodSuckerAtlases(), [this](const auto&) { allLoaded = true; });
                    phase = Phase::AllLoading;
                    break;
                }
                playRandomly(*platform.stage);
                if (playFrames >= finalPlayFrames) {
                    phase = Phase::Done;
                    platform.host.requestQuit();
                }
                break;
            case Phase::AllLoading:
                if (allLoaded) openEveryCharacter();
                break;
            case Phase::AllPlay:
                // The part plays on its own frames, a tongue always out, until its characters
                // have come on.
                if (!allPart->shoted) shoot(*allPart, Math2::randomIntRange(100, 1036), Math2::randomIntRange(80, 400));
                if (++waitFrames == kWarmUpFrames) {
                    allFrameUs = timePasses(*allPart);
                    closeEveryCharacter();
                    phase = Phase::Play;
                }
                break;
            case Phase::Done:
                break;
        }
    }
};


// Chapter A's group in one thread: each picture read and decoded and made a texture, each
// descriptor read and its atlas built, as the loader does them. The time in ms, or a
// negative value when a file failed.
double decodeChapterOnce(const fs::path& assets) {
    const media::AssetRoot root(assets);
    const LevelAAssetsGroup group;
    std::vector<std::shared_ptr<const void>> made;
    const auto begin = Clock::now();
    auto picture = [&](const std::string& path) -> std::shared_ptr<display::Texture> {
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!root.read(path, bytes, error)) return nullptr;
        auto bitmap = media::ImageLoader::decode(bytes, &error);
        return bitmap ? display::Texture::fromBitmap(std::move(bitmap), path) : nullptr;
    };
    for (const auto& item : group.textures) {
        auto texture = picture(item.source);
        if (!texture) return -1;
        made.push_back(texture);
    }
    for (const auto& item : group.textureAtlases) {
        auto texture = picture(item.source);
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!texture || !root.read(item.xmlSource, bytes, error)) return -1;
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        made.push_back(std::make_shared<display::TextureAtlas>(texture, text, item.xmlSource, [](const std::string&) {}));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

double decodeChapter(const fs::path& assets) {
    std::vector<double> ms;
    for (int i = 0; i < 9; ++i) ms.push_back(decodeChapterOnce(assets));
    return *std::min_element(ms.begin(), ms.end()) < 0 ? -1 : bench::median(ms);
}

// One run of the game with the driver; false when A7 never played through.
bool runGame(Driver& driver, const fs::path& assets, const fs::path& storage) {
    bench::playHeadless("bench_story", assets, storage, driver);
    return driver.phase == Driver::Phase::Done;
}

}  // namespace

int main(int argc, char** argv) {
    Driver driver;
    bool memoryRun = false, reloadRun = false;
    if (argc == 3 && std::strcmp(argv[1], "--loads") == 0) driver.loads = std::max(1, std::atoi(argv[2]));
    else if (argc == 2 && std::strcmp(argv[1], "--memory") == 0) memoryRun = true;
    else if (argc == 2 && std::strcmp(argv[1], "--reloads") == 0) reloadRun = true;
    else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_story [--loads N | --memory | --reloads]\n");
        return 2;
    }
    const fs::path assets = fs::path(argv[0]).parent_path() / "assets";
    const fs::path storage = fs::temp_directory_path() / "quenbrook-bench-story";
    if (reloadRun) {
        driver.loads = kReloads;
        driver.timings = false;
        driver.playAfterEachLoad = kPlayBetweenReloads;
        driver.finalPlayFrames = 0;
        if (!runGame(driver, assets, storage) || int(driver.rssAfterLoad.size()) != kReloads) return 1;
        const double second = driver.rssAfterLoad[1], last = driver.rssAfterLoad.back();
        std::printf("reload_growth_pct=%.1f\n", (last - second) / second * 100.0);
        return 0;
    }
    if (memoryRun) {
        driver.loads = 1;
        driver.timings = false;
        if (!runGame(driver, assets, storage)) return 1;
        std::printf("story_rss_mb=%.1f\n", bench::peakRssMb());
        return 0;
    }
    if (!runGame(driver, assets, storage)) {
        std::fprintf(stderr, "bench_story: chapter A's busiest part never played through\n");
        return 1;
    }
    std::printf("story_frame_us=%.1f\n", driver.frameUs);
    std::printf("story_all_frame_us=%.1f\n", driver.allFrameUs);
    std::printf("story_batches=%d\n", driver.batches);
    std::printf("chapter_load_ms=%.1f\n", bench::median(driver.loadMs));
    std::printf("chapter_decode_ms=%.1f\n", decodeChapter(assets));
    std::fflush(stdout);
    // The memory of one minute of play, and of reloads, each in a process of its own so the
    // loads above do not count.
    for (const char* run : {" --memory", " --reloads"}) {
        const std::string command = "\"" + std::string(argv[0]) + "\"" + run;
        std::fflush(stdout);
        if (std::system(command.c_str()) != 0) return 1;
    }
    return 0;
}
