/*
 * Builds a tiny atlas on disk, loads it through the real asset manager and checks which lines
 * reach the trace sink. The sink is swapped before the load, the frame queue is pumped until the
 * group reports completion, and the textures are then looked up. The captured lines are searched
 * only after the manager is gone and the former sink is back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "utils/Trace.hpp"

namespace {

namespace fs = std::filesystem;

// An atlas the asset manager loads with one region past its 8 x 8 picture: what the atlas
// says about it, and about a name it lacks, reaches the host's debug lines (the sink the
// runner's --log file writes), not standard error.
TEST(AtlasLog, ABrokenAtlasIsToldInTheGamesLog) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("qb-atlaslog-" + std::to_string(::getpid()));
    fs::create_directories(root);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0x70, 0x40, 0x60, 0xFF));
    // The page holds PNG data in spite of its extension.
    ASSERT_EQ(IMG_SavePNG(s, (root / "broken.atfsoli").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    // The temporary stream closes at the end of this statement, so the descriptor is fully written
    // before the load. "past" runs from 4 to 4 + 8 = 12 on both axes, beyond the page's 8.
    std::ofstream(root / "broken.xml") << "<TextureAtlas imagePath=\"broken.atfsoli\">\n"
                                          "  <SubTexture name=\"whole\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/>\n"
                                          "  <SubTexture name=\"past\" x=\"4\" y=\"4\" width=\"8\" height=\"8\"/>\n"
                                          "</TextureAtlas>\n";

    std::vector<std::string> lines;
    Trace::Sink previous = Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    {
        host::FrameQueue queue;
        media::ImageLoader images(media::AssetRoot(root), queue);
        auto manager = std::make_shared<TKAssetsManager>(images, queue);
        auto group = std::make_shared<TKAssetsGroup>("broken", "screen");
        group->textureAtlases.emplace_back("broken.atfsoli", "broken.xml");
        bool done = false;
        manager->loadGroup(group, [&](const std::vector<std::any>&) { done = true; });
        // Completion arrives through the queue, so it has to be pumped here. Ten turns is the
        // limit: a load that never finishes fails the next assertion instead of hanging.
        for (int i = 0; i < 10 && !done; ++i) queue.runPending();
        ASSERT_TRUE(done);
        auto atlas = manager->getTextureAtlas("broken.atfsoli");
        ASSERT_NE(atlas, nullptr);
        EXPECT_NE(atlas->getTexture("whole"), nullptr);
        // This look-up also provokes the "absent" message expected at the end.
        EXPECT_EQ(atlas->getTexture("absent"), nullptr);
        manager.reset();
    }
    Trace::setSink(previous);
    std::error_code ec;
    fs::remove_all(root, ec);

    // All the words must occur in one and the same line; a match spread over two lines does not
    // count.
    auto told = [&](const std::vector<std::string>& words) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(words.begin(), words.end(),
                               [&](const std::string& w) { return line.find(w) != std::string::npos; });
        });
    };
    // Joined only to show the whole log when an expectation fails.
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_TRUE(told({"broken.xml", "past", "outside"})) << all;
    EXPECT_TRUE(told({"broken.xml", "absent"})) << all;
}

}  // namespace
