#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "platform/display/Image.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/managers/LogCapture.hpp"

namespace {

namespace fs = std::filesystem;
using Params = std::vector<std::any>;

std::string atlasXml(const std::string& picture) {
    return "<TextureAtlas imagePath=\"" + picture +
           "\">\n"
           "  <SubTexture name=\"walk0002\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/>\n"
           "  <SubTexture name=\"walk0001\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>\n"
           "  <SubTexture name=\"button\" x=\"0\" y=\"4\" width=\"8\" height=\"4\"/>\n"
           "</TextureAtlas>\n";
}

// An asset folder of its own for each test: pictures are real PNG files, written here.
class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int made = 0;
        root = fs::temp_directory_path() / ("qb-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::create_directories(root);
        for (const char* t : {"t1.atfsoli", "t2.atfsoli", "shared.atfsoli", "backs/bg.jpg"}) picture(t, 6, 3, 0x20);
        for (const char* a : {"a1", "a2", "frogmp"}) atlas(a);
        picture("frogdark.atfsoli", 8, 8, 0x90);
        images = std::make_unique<media::ImageLoader>(media::AssetRoot(root), queue);
        manager = std::make_shared<TKAssetsManager>(*images, queue);
    }
    void TearDown() override {
        manager.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void picture(const std::string& path, int w, int h, std::uint8_t red) {
        fs::create_directories((root / path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0x40, 0x60, 0xFF));
        ASSERT_EQ(IMG_SavePNG(s, (root / path).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    // A square picture of noise, which packs badly: slow to decode.
    void noise(const std::string& path, int size) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<std::uint8_t*>(s->pixels);
        std::uint32_t x = 12345;
        for (int i = 0; i < s->pitch * size; ++i) pixels[i] = std::uint8_t((x = x * 1103515245u + 12345u) >> 24);
        ASSERT_EQ(IMG_SavePNG(s, (root / path).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    void text(const std::string& path, const std::string& content) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << content;
    }
    void atlas(const std::string& name) {
        picture(name + ".atfsoli", 8, 8, 0x70);
        text(name + ".xml", atlasXml(name + ".atfsoli"));
    }

    static std::shared_ptr<TKAssetsGroup> group(const std::string& name, const std::string& type,
                                                std::vector<std::string> textures,
                                                std::vector<std::pair<std::string, std::string>> atlases = {}) {
        auto g = std::make_shared<TKAssetsGroup>(name, type);
        for (auto& t : textures) g->textures.emplace_back(t);
        for (auto& [picture, xml] : atlases) g->textureAtlases.emplace_back(picture, xml);
        return g;
    }
    // Frames of a test's queue: each gap counts as the end of a frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) queue.runPending();
    }
    // Loads a group to its end; false if it never completes.
    bool loaded(std::shared_ptr<TKAssetsGroup> g) {
        bool done = false;
        manager->loadGroup(std::move(g), [&](const Params&) { done = true; });
        for (int i = 0; i < 20 && !done; ++i) queue.runPending();
        return done;
    }
    std::vector<std::string> groupNames() const {
        std::vector<std::string> names;
        for (auto& g : manager->cacheData().groupCache) names.push_back(g->name);
        return names;
    }

    fs::path root;
    host::FrameQueue queue;
    std::unique_ptr<media::ImageLoader> images;
    std::shared_ptr<TKAssetsManager> manager;
    managertest::LogCapture log;
};

// The group's files are read side by side on the workers, but they complete in the group's
// order: textures from last to first, then atlases from last to first, each picture before
// its descriptor, all at the first gap after the frame the load began in; the callback gets
// its arguments then.
TEST_F(AssetsManagerTest, LoadsAtTheNextGapInTheGroupsOrder) {
    auto g = group("levela", "gamescreen", {"t1.atfsoli", "t2.atfsoli"},
                   {{"a1.atfsoli", "a1.xml"}, {"a2.atfsoli", "a2.xml"}});
    Params received;
    int calls = 0;
    manager->loadGroup(
        g, [&](const Params& p) { received = p, ++calls; }, {std::string("G00"), 7});
    EXPECT_EQ(calls, 0) << "a group with files never completes inside loadGroup";
    queue.runPending();
    EXPECT_EQ(calls, 0) << "nor in the frame it began in";
    EXPECT_TRUE(log.fresh().empty());

    queue.runPending();
    EXPECT_EQ(log.fresh(), (std::vector<std::string>{"Loaded Texture assets item :t2.atfsoli",
                                                     "Loaded Texture assets item :t1.atfsoli",
                                                     "Loaded TextureAtlas assets item : a2.atfsoli",
                                                     "Loaded TextureAtlas assets item : a1.atfsoli"}));
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(received[0]), "G00");
    EXPECT_EQ(std::any_cast<int>(received[1]), 7);
    EXPECT_TRUE(g->textures.empty());
    EXPECT_TRUE(g->textureAtlases.empty());
    EXPECT_EQ(groupNames(), std::vector<std::string>{"levela"});
    EXPECT_EQ(queue.pending(), 0u);
}

// Groups loading at once complete as if each read one file a frame: at a gap their files
// come round by round, one of each group a round in the order the loads began, so a group
// with fewer files completes first, and a small picture that decodes first waits for its
// turn behind a large one.
TEST_F(AssetsManagerTest, GroupsLoadingAtOnceCompleteInTheirFilesOrder) {
    noise("big.atfsoli", 1024);
    picture("tiny.atfsoli", 1, 1, 0x10);
    std::vector<std::string> done;
    manager->loadGroup(group("slow", "screen", {"t1.atfsoli", "big.atfsoli"}, {{"a1.atfsoli", "a1.xml"}}),
                       [&](const Params&) { done.push_back("slow"); });
    manager->loadGroup(group("quick", "screen", {"tiny.atfsoli"}, {{"a2.atfsoli", "a2.xml"}}),
                       [&](const Params&) { done.push_back("quick"); });
    manager->loadGroup(group("single", "screen", {"tiny.atfsoli"}), [&](const Params&) { done.push_back("single"); });
    frames(2);
    EXPECT_EQ(log.fresh(), (std::vector<std::string>{
                               "Loaded Texture assets item :big.atfsoli",  // round 1
                               "Loaded Texture assets item :tiny.atfsoli",
                               "Loaded Texture assets item :tiny.atfsoli",
                               "Loaded Texture assets item :t1.atfsoli",  // round 2, with a2's picture
                               "Loaded TextureAtlas assets item : a2.atfsoli",  // round 3, with a1's picture
                               "Loaded TextureAtlas assets item : a1.atfsoli",  // round 4
                           }));
    EXPECT_EQ(done, (std::vector<std::string>{"single", "quick", "slow"}));
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"single", "quick", "slow"}));
    EXPECT_EQ(manager->getTexture("big.atfsoli")->width(), 1024);
}

// A group removed while it loads, by name or by type, completes nothing: no callback, no
// line, nothing in the cache, nothing left queued; the workers give its files up. A new
// load of that name starts afresh.
TEST_F(AssetsManagerTest, AGroupRemovedWhileItLoadsCompletesNothing) {
    noise("big.atfsoli", 512);
    for (bool byType : {false, true}) {
        bool called = false;
        manager->loadGroup(group("levelb", "gamescreen", {"big.atfsoli", "t1.atfsoli"}, {{"a1.atfsoli", "a1.xml"}}),
                           [&](const Params&) { called = true; });
        manager->loadGroup(group("map", "screen", {"t2.atfsoli"}));
        queue.runPending();  // files under way
        if (byType) {
            manager->removeAssetGroupByType("gamescreen");
        } else {
            manager->removeAssetGroup("levelb");
        }
        frames(3);
        EXPECT_FALSE(called);
        EXPECT_EQ(log.fresh(), (std::vector<std::string>{"Loaded Texture assets item :t2.atfsoli"}));
        EXPECT_EQ(groupNames(), std::vector<std::string>{"map"}) << "the other load goes on";
        EXPECT_EQ(manager->getTexture("big.atfsoli"), nullptr);
        EXPECT_EQ(queue.pending(), 0u);
        manager->removeAssetGroup("map");
        log.fresh();
    }
    EXPECT_TRUE(loaded(group("levelb", "gamescreen", {"big.atfsoli"})));
    EXPECT_NE(manager->getTexture("big.atfsoli"), nullptr);
}

// An empty group and an already-loaded name complete before loadGroup returns.
TEST_F(AssetsManagerTest, EmptyAndAlreadyLoadedGroupsCallBackAtOnce) {
    auto empty = group("endgame", "screen", {});
    Params got;
    manager->loadGroup(empty, [&](const Params& p) { got = p; }, {42});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(got[0]), 42);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"endgame"});

    ASSERT_TRUE(loaded(group("map", "screen", {"t1.atfsoli"})));
    log.fresh();
    auto again = group("map", "screen", {"t2.atfsoli"}, {{"a1.atfsoli", "a1.xml"}});
    got.clear();
    manager->loadGroup(again, [&](const Params& p) { got = p; }, {std::string("again")});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(got[0]), "again");
    EXPECT_EQ(log.fresh(), std::vector<std::string>{"Attention ! Assest group [map] has been already loaded"});
    for (int i = 0; i < 5; ++i) queue.runPending();
    EXPECT_TRUE(log.fresh().empty()) << "no file is read for a loaded name";
    EXPECT_EQ(again->textures.size(), 1u) << "the new group object keeps its items";
    EXPECT_EQ(manager->getTexture("t2.atfsoli"), nullptr);

    // A used group object is empty: loaded again after its removal, it gives an empty group.
    auto once = group("mainmenu", "screen", {"t2.atfsoli"});
    ASSERT_TRUE(loaded(once));
    manager->removeAssetGroup("mainmenu");
    bool called = false;
    manager->loadGroup(once, [&](const Params&) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(groupNames().back(), "mainmenu");
    EXPECT_EQ(manager->getTexture("t2.atfsoli"), nullptr);
}

// A file that cannot be read or decoded stops its group for good: an error line naming
// it, the error listeners told, no callback, the name left free for a new load.
TEST_F(AssetsManagerTest, AFailedFileStopsItsGroup) {
    text("notapicture.atfsoli", "words, not pixels");
    text("bad.xml", "<TextureAtlas><SubTexture name=\"x\"");
    picture("nodesc.atfsoli", 8, 8, 0x10);
    struct Case {
        const char* failing;  // the file the error must name
        std::vector<std::string> textures;
        std::pair<std::string, std::string> atlas;
        std::size_t atlasesLeft;
        const char* line;  // the whole line, when it is known here
    } cases[] = {
        {"missing.atfsoli", {"t1.atfsoli", "missing.atfsoli"}, {"a1.atfsoli", "a1.xml"}, 1,
         "Load Error cannot read 'missing.atfsoli': No such file or directory"},
        {"notapicture.atfsoli", {"notapicture.atfsoli"}, {"a1.atfsoli", "a1.xml"}, 1,
         "Load Error cannot decode 'notapicture.atfsoli': not a PNG or JPEG picture"},
        {"gone.atfsoli", {"t1.atfsoli"}, {"gone.atfsoli", "gone.xml"}, 1,  // picture before descriptor
         "Load Error cannot read 'gone.atfsoli': No such file or directory"},
        {"gone.xml", {"t1.atfsoli"}, {"nodesc.atfsoli", "gone.xml"}, 1,
         "Load Error cannot read 'gone.xml': No such file or directory"},
        {"bad.xml", {}, {"nodesc.atfsoli", "bad.xml"}, 1, nullptr},
    };
    for (const auto& c : cases) {
        AssetLoadErrorVO failure;
        int errors = 0;
        int id = manager->addLoadErrorListener([&](const AssetLoadErrorVO& f) { failure = f, ++errors; });
        auto g = group("levelb", "gamescreen", c.textures, {c.atlas});
        bool called = false;
        manager->loadGroup(g, [&](const Params&) { called = true; });
        for (int i = 0; i < 10; ++i) queue.runPending();
        manager->removeLoadErrorListener(id);

        EXPECT_FALSE(called) << c.failing;
        ASSERT_EQ(errors, 1) << c.failing;
        EXPECT_EQ(failure.groupName, "levelb");
        EXPECT_EQ(failure.groupType, "gamescreen");
        EXPECT_EQ(failure.source, c.failing);
        const std::string line = log.lines.back();
        EXPECT_EQ(line.rfind("Load Error ", 0), 0u) << line;
        EXPECT_NE(line.find(c.failing), std::string::npos) << line;
        if (c.line) {
            EXPECT_EQ(line, c.line);
        }
        EXPECT_TRUE(groupNames().empty()) << c.failing;
        EXPECT_EQ(g->textureAtlases.size(), c.atlasesLeft) << c.failing;
        EXPECT_EQ(queue.pending(), 0u) << c.failing;
    }
    // The failed item stays in the group; textures read before it are gone from the list.
    auto g = group("levelb", "gamescreen", {"missing.atfsoli", "t1.atfsoli"});
    manager->loadGroup(g);
    for (int i = 0; i < 5; ++i) queue.runPending();
    EXPECT_EQ(g->textures.size(), 1u);
    EXPECT_EQ(g->textures.back().source, "missing.atfsoli");

    // Once the file is there, a new group of the same name loads from the start.
    picture("missing.atfsoli", 2, 2, 0x33);
    EXPECT_TRUE(loaded(group("levelb", "gamescreen", {"t1.atfsoli", "missing.atfsoli"})));
    EXPECT_NE(manager->getTexture("missing.atfsoli"), nullptr);
}

// Textures by item source; atlases by picture path, whatever descriptor they were read
// with; sub-textures through the atlas only; the first group to complete answers.
TEST_F(AssetsManagerTest, LooksUpBySourcePath) {
    ASSERT_TRUE(loaded(group("leveld", "gamescreen", {"backs/bg.jpg"}, {{"frogdark.atfsoli", "frogmp.xml"}})));
    auto dark = manager->getTextureAtlas("frogdark.atfsoli");
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(manager->getTextureAtlas("frogmp.xml"), nullptr);
    EXPECT_EQ(manager->getTextureAtlas("frogmp.atfsoli"), nullptr);
    EXPECT_EQ(manager->getTexture("frogdark.atfsoli"), nullptr) << "an atlas picture is no single texture";
    EXPECT_EQ(manager->getTexture("button"), nullptr);
    EXPECT_EQ(dark->texture()->bitmap()->pixels[0], 0x90) << "the dark picture, read with the green descriptor";
    ASSERT_NE(dark->getTexture("button"), nullptr);
    EXPECT_EQ(dark->getTexture("button")->width(), 8);
    ASSERT_EQ(dark->getTextures("walk").size(), 2u);
    EXPECT_EQ(dark->getTextures("walk")[0]->region().x, 0) << "a sequence in name order";
    EXPECT_EQ(manager->getTexture("backs/bg.jpg")->width(), 6);
    EXPECT_EQ(manager->getTexture("nothere.atfsoli"), nullptr);

    // Two groups hold one path: the one that completed first answers, not the one started first.
    bool slowDone = false, quickDone = false;
    manager->loadGroup(group("slow", "screen", {"shared.atfsoli", "t1.atfsoli"}), [&](const Params&) { slowDone = true; });
    manager->loadGroup(group("quick", "screen", {"shared.atfsoli"}), [&](const Params&) { quickDone = true; });
    frames(2);
    ASSERT_TRUE(quickDone && slowDone);
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"leveld", "quick", "slow"}));
    const auto& cache = manager->cacheData().groupCache;
    EXPECT_EQ(manager->getTexture("shared.atfsoli"), cache[1]->textureCache.at("shared.atfsoli"));
    EXPECT_NE(manager->getTexture("shared.atfsoli"), cache[2]->textureCache.at("shared.atfsoli"));
}

// Removal by name or type takes every match, keeps the others in order, logs each, and
// always calls back with its arguments.
TEST_F(AssetsManagerTest, RemovesByNameAndByType) {
    ASSERT_TRUE(loaded(group("uitools", "ui", {}, {{"a1.atfsoli", "a1.xml"}})));
    ASSERT_TRUE(loaded(group("levela", "gamescreen", {"t1.atfsoli"})));
    ASSERT_TRUE(loaded(group("aradelevel", "gamescreen", {"t2.atfsoli"})));
    // Two loads of one name under way together both enter the cache.
    int twins = 0;
    manager->loadGroup(group("map", "screen", {"shared.atfsoli"}), [&](const Params&) { ++twins; });
    manager->loadGroup(group("map", "screen", {"backs/bg.jpg"}), [&](const Params&) { ++twins; });
    frames(2);
    ASSERT_EQ(twins, 2);
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"uitools", "levela", "aradelevel", "map", "map"}));
    log.fresh();

    Params got;
    manager->removeAssetGroupByType("gamescreen", [&](const Params& p) { got = p; }, {std::string("param"), true});
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"uitools", "map", "map"}));
    EXPECT_EQ(log.fresh(), (std::vector<std::string>{"::[TKAssetsManager]- AssetsGroup Removed : levela",
                                                     "::[TKAssetsManager]- AssetsGroup Removed : aradelevel"}));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>(got[1]));
    EXPECT_EQ(manager->getTexture("t1.atfsoli"), nullptr);

    manager->removeAssetGroup("map");
    EXPECT_EQ(groupNames(), std::vector<std::string>{"uitools"});
    EXPECT_EQ(manager->getTexture("backs/bg.jpg"), nullptr);

    got.clear();
    manager->removeAssetGroup("nothing", [&](const Params& p) { got = p; }, {3});
    manager->removeAssetGroupByType("screen");
    ASSERT_EQ(got.size(), 1u) << "a removal that matches nothing still calls back";
    EXPECT_EQ(std::any_cast<int>(got[0]), 3);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"uitools"});
    EXPECT_NE(manager->getTextureAtlas("a1.atfsoli"), nullptr);
}

// Removing a group drops the manager's references only: an image still on screen keeps
// its texture and the pixels under it; what nobody shows is freed.
TEST_F(AssetsManagerTest, TexturesOnScreenOutliveTheirGroup) {
    ASSERT_TRUE(loaded(group("mainmenu", "screen", {"t1.atfsoli", "t2.atfsoli"}, {{"a2.atfsoli", "a2.xml"}})));
    auto background = std::make_shared<display::Image>(manager->getTexture("t1.atfsoli"));
    auto button = std::make_shared<display::Image>(manager->getTextureAtlas("a2.atfsoli")->getTexture("button"));
    std::weak_ptr<display::Texture> unshown = manager->getTexture("t2.atfsoli");
    std::weak_ptr<display::TextureAtlas> atlas = manager->getTextureAtlas("a2.atfsoli");

    manager->removeAssetGroup("mainmenu");

    EXPECT_EQ(manager->getTexture("t1.atfsoli"), nullptr);
    EXPECT_TRUE(unshown.expired());
    EXPECT_TRUE(atlas.expired());
    ASSERT_NE(background->texture()->bitmap(), nullptr);
    EXPECT_EQ(background->texture()->bitmap()->pixels[0], 0x20);
    EXPECT_EQ(background->texture()->bitmap()->pixels.size(), 6u * 3u * 4u);
    ASSERT_NE(button->texture()->bitmap(), nullptr);
    EXPECT_EQ(button->texture()->bitmap()->pixels[0], 0x70);
    EXPECT_EQ(button->width(), 8);
}

// The start-up installs the one manager in the facade; a second one is refused.
TEST_F(AssetsManagerTest, IsTheFacadesOneManager) {
    KLG::initAssetsManager(manager);
    KLG::initAssetsManager(std::make_shared<TKAssetsManager>(*images, queue));
    EXPECT_EQ(KLG::assetMan(), manager);
    EXPECT_TRUE(log.has("Attention! AssetManager has been alredy registired"));
    ASSERT_TRUE(loaded(group("uitools", "ui", {}, {{"a1.atfsoli", "a1.xml"}})));
    EXPECT_NE(KLG::assetMan()->getTextureAtlas("a1.atfsoli"), nullptr);
    GSegment::assetManeger.reset();
}

// A group still loading when its manager goes touches nothing afterwards.
TEST_F(AssetsManagerTest, DroppedManagerIgnoresLateFiles) {
    bool called = false;
    manager->loadGroup(group("levelc", "gamescreen", {"t1.atfsoli"}), [&](const Params&) { called = true; });
    manager.reset();
    frames(2);
    EXPECT_FALSE(called);
}

}  // namespace
