#include "platform/media/image/ImageLoader.hpp"
#include "tests/support/Slurp.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;

// A 3 × 2 picture with a half-transparent pixel, so straight alpha can be checked.
const std::uint8_t kPicture[] = {
    255, 0, 0, 255,   0, 255, 0, 255,   0, 0, 255, 255,
    255, 0, 0, 128,   255, 255, 255, 0, 10, 20, 30, 255,
};

SDL_Surface* surfaceOf(const std::uint8_t* rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba + y * w * 4, std::size_t(w) * 4);
    return s;
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    return testsupport::slurp<std::vector<std::uint8_t>>(path);
}

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(assets / "ui");
        SDL_Surface* picture = surfaceOf(kPicture, 3, 2);
        ASSERT_EQ(IMG_SavePNG(picture, (assets / "ui/pic.atfsoli").c_str()), 0) << IMG_GetError();
        ASSERT_EQ(IMG_SavePNG(picture, (top / "secret.png").c_str()), 0);
        SDL_FreeSurface(picture);

        std::vector<std::uint8_t> solid(16 * 16 * 4);
        for (std::size_t i = 0; i < solid.size(); i += 4) {
            solid[i] = 200, solid[i + 1] = 40, solid[i + 2] = 40, solid[i + 3] = 255;
        }
        SDL_Surface* photo = surfaceOf(solid.data(), 16, 16);
        ASSERT_EQ(IMG_SaveJPG(photo, (assets / "ui/photo.atfsoli").c_str(), 95), 0) << IMG_GetError();
        SDL_FreeSurface(photo);

        fs::copy_file(assets / "ui/pic.atfsoli", assets / "back.jpg");  // PNG content, JPEG name
        auto png = readBytes(assets / "ui/pic.atfsoli");
        writeBytes(assets / "ui/truncated.atfsoli", {png.begin(), png.begin() + long(png.size() / 2)});
        auto broken = png;
        for (std::size_t i = 16; i < broken.size(); ++i) broken[i] = std::uint8_t(i * 7);
        writeBytes(assets / "ui/broken.atfsoli", broken);
        writeBytes(assets / "ui/text.atfsoli", {'h', 'e', 'l', 'l', 'o'});
        // A JPEG cut in its picture data, and one that lacks only its end marker.
        auto jpeg = readBytes(assets / "ui/photo.atfsoli");
        writeBytes(assets / "ui/cutphoto.atfsoli", {jpeg.begin(), jpeg.begin() + long(jpeg.size() * 3 / 4)});
        writeBytes(assets / "ui/endless.atfsoli", {jpeg.begin(), jpeg.end() - 2});
        fs::create_symlink(top / "secret.png", assets / "link.atfsoli");
    }
    void TearDown() override { fs::remove_all(top); }

    struct Outcome {
        std::shared_ptr<display::Bitmap> bitmap;
        std::optional<std::string> error;
        int calls = 0;
    };

    Outcome loadAndRun(const std::string& path) {
        Outcome outcome;
        loader.load(
            path, [&](std::shared_ptr<display::Bitmap> b) { outcome.bitmap = std::move(b), ++outcome.calls; },
            [&](const std::string& e) { outcome.error = e, ++outcome.calls; });
        EXPECT_EQ(outcome.calls, 0) << path << ": nothing completes inside load";
        EXPECT_EQ(queue.pending(), 1u) << path;
        queue.runPending();
        EXPECT_EQ(outcome.calls, 0) << path << ": nor in the frame it began in";
        queue.runPending();
        EXPECT_EQ(outcome.calls, 1) << path;
        return outcome;
    }

    fs::path top = fs::temp_directory_path() / ("qb_images_" + std::to_string(::getpid()));
    fs::path assets = top / "assets";
    host::FrameQueue queue;
    media::ImageLoader loader{media::AssetRoot(assets), queue};
};

TEST_F(ImageLoaderTest, PicturesDecodeByContentWhateverTheirName) {
    for (const char* path : {"ui/pic.atfsoli", "back.jpg"}) {
        Outcome out = loadAndRun(path);
        ASSERT_TRUE(out.bitmap) << path << ": " << out.error.value_or("");
        EXPECT_EQ(out.bitmap->width, 3);
        EXPECT_EQ(out.bitmap->height, 2);
        EXPECT_EQ(out.bitmap->pixels, std::vector<std::uint8_t>(std::begin(kPicture), std::end(kPicture)))
            << path << ": straight RGBA, alpha not premultiplied";
    }
    Outcome photo = loadAndRun("ui/photo.atfsoli");
    ASSERT_TRUE(photo.bitmap) << photo.error.value_or("");
    EXPECT_EQ(photo.bitmap->width, 16);
    ASSERT_EQ(photo.bitmap->pixels.size(), 16u * 16u * 4u);
    EXPECT_NEAR(photo.bitmap->pixels[0], 200, 6);
    EXPECT_NEAR(photo.bitmap->pixels[1], 40, 6);
    EXPECT_NEAR(photo.bitmap->pixels[2], 40, 6);
    EXPECT_EQ(photo.bitmap->pixels[3], 255);
}

TEST_F(ImageLoaderTest, UnreadableFilesReportAnErrorNamingTheFile) {
    for (const char* path : {"ui/none.atfsoli", "ui/broken.atfsoli", "ui/truncated.atfsoli", "ui/cutphoto.atfsoli",
                             "ui/endless.atfsoli", "ui/text.atfsoli", "ui"}) {
        Outcome out = loadAndRun(path);
        EXPECT_FALSE(out.bitmap) << path;
        ASSERT_TRUE(out.error) << path;
        EXPECT_NE(out.error->find(path), std::string::npos) << *out.error;
    }
}

TEST_F(ImageLoaderTest, PathsOutsideTheAssetFolderAreRefused) {
    const std::string outside = (top / "secret.png").string();
    for (const std::string& path : {std::string("../secret.png"), std::string("ui/../../secret.png"), outside,
                                    std::string("link.atfsoli"), std::string("")}) {
        Outcome out = loadAndRun(path);
        EXPECT_FALSE(out.bitmap) << path;
        ASSERT_TRUE(out.error) << path;
        EXPECT_NE(out.error->find("'" + path + "'"), std::string::npos) << *out.error;
    }
    // A ".." inside a name is no climb.
    fs::copy_file(assets / "ui/pic.atfsoli", assets / "ui/a..b.atfsoli");
    EXPECT_TRUE(loadAndRun("ui/a..b.atfsoli").bitmap);
}

TEST_F(ImageLoaderTest, CompletionsKeepTheirOrderAndNeedTheFrame) {
    std::vector<std::string> order;
    loader.load("ui/pic.atfsoli", [&](auto) { order.push_back("pic"); }, [&](auto&) { order.push_back("pic failed"); });
    loader.load("ui/none.atfsoli", [&](auto) { order.push_back("none"); }, [&](auto&) { order.push_back("none failed"); });
    EXPECT_TRUE(order.empty());
    queue.runPending();
    EXPECT_TRUE(order.empty());
    queue.runPending();
    EXPECT_EQ(order, (std::vector<std::string>{"pic", "none failed"}));
}

TEST(ImageDecode, BuiltInBytesDecodeAtOnce) {
    auto path = fs::temp_directory_path() / ("qb_decode_" + std::to_string(::getpid()) + ".png");
    SDL_Surface* picture = surfaceOf(kPicture, 3, 2);
    ASSERT_EQ(IMG_SavePNG(picture, path.c_str()), 0);
    SDL_FreeSurface(picture);
    auto bytes = readBytes(path);
    fs::remove(path);

    auto bitmap = media::ImageLoader::decode(bytes);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixels, std::vector<std::uint8_t>(std::begin(kPicture), std::end(kPicture)));

    std::string error;
    const std::uint8_t junk[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_FALSE(media::ImageLoader::decode(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(media::ImageLoader::decode({}, &error));
}

}  // namespace
