/*
 * Checks how picture files and raw bytes become straight RGBA bitmaps, and how bad ones fail. The
 * fixture fills a temporary folder with good, damaged and misnamed pictures, plus one outside the
 * asset folder, and loads them through ImageLoader, whose callbacks arrive only as the frame queue
 * is run. The ImageDecode tests skip files and queue and hand bytes straight to decode, with PNGs
 * made by libpng and sometimes altered at fixed offsets.
 */
#include "platform/media/image/ImageLoader.hpp"
#include "tests/support/Slurp.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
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

// Copies row by row because SDL may pad a row, making pitch larger than w * 4. The caller frees
// the surface.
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

        // One flat colour loses little in JPEG, so the decoded pixels can be checked within a
        // small margin.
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
        // The first 16 bytes stay: the 8-byte signature and the length and type of the header
        // chunk. The file still looks like a PNG but fails from the header's data on.
        for (std::size_t i = 16; i < broken.size(); ++i) broken[i] = std::uint8_t(i * 7);
        writeBytes(assets / "ui/broken.atfsoli", broken);
        writeBytes(assets / "ui/text.atfsoli", {'h', 'e', 'l', 'l', 'o'});
        // A JPEG cut in its picture data, and one that lacks only its end marker.
        auto jpeg = readBytes(assets / "ui/photo.atfsoli");
        writeBytes(assets / "ui/cutphoto.atfsoli", {jpeg.begin(), jpeg.begin() + long(jpeg.size() * 3 / 4)});
        writeBytes(assets / "ui/endless.atfsoli", {jpeg.begin(), jpeg.end() - 2});
        // The link's own path has no "..", so only following it shows that it leaves the asset
        // folder.
        fs::create_symlink(top / "secret.png", assets / "link.atfsoli");
    }
    void TearDown() override { fs::remove_all(top); }

    // Both callbacks add to calls, so a load that reports twice, or reports both success and
    // failure, shows up as a count other than 1.
    struct Outcome {
        std::shared_ptr<display::Bitmap> bitmap;
        std::optional<std::string> error;
        int calls = 0;
    };

    // The first runPending takes up the load and the second delivers its result. The queue must be
    // empty on entry for the count of 1 to hold, and the callbacks refer to the local outcome, so
    // they have to run before the return.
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

    // Members are set up in this order and each needs the one before, the loader needing both
    // assets and queue. AssetRoot gets its path before SetUp has created the folder.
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
        // Premultiplied alpha would turn the pixel 255, 0, 0, 128 into about 128, 0, 0, 128, and
        // the clear white one into zeros.
        EXPECT_EQ(out.bitmap->pixels, std::vector<std::uint8_t>(std::begin(kPicture), std::end(kPicture)))
            << path << ": straight RGBA, alpha not premultiplied";
    }
    Outcome photo = loadAndRun("ui/photo.atfsoli");
    ASSERT_TRUE(photo.bitmap) << photo.error.value_or("");
    EXPECT_EQ(photo.bitmap->width, 16);
    ASSERT_EQ(photo.bitmap->pixels.size(), 16u * 16u * 4u);
    // JPEG is lossy, so colours may be off by 6; it has no alpha, so that must come out as exactly
    // 255.
    EXPECT_NEAR(photo.bitmap->pixels[0], 200, 6);
    EXPECT_NEAR(photo.bitmap->pixels[1], 40, 6);
    EXPECT_NEAR(photo.bitmap->pixels[2], 40, 6);
    EXPECT_EQ(photo.bitmap->pixels[3], 255);
}

// The list includes a folder, "ui", and a JPEG without its end marker, which counts as broken even
// though its picture data is whole.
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
        // The quotes make the whole path match: "../secret.png" alone is also the tail of
        // "ui/../../secret.png".
        EXPECT_NE(out.error->find("'" + path + "'"), std::string::npos) << *out.error;
    }
    // A ".." inside a name is no climb.
    fs::copy_file(assets / "ui/pic.atfsoli", assets / "ui/a..b.atfsoli");
    EXPECT_TRUE(loadAndRun("ui/a..b.atfsoli").bitmap);
}

// Both loads share the same two rounds of the queue, and the missing file, with nothing to decode,
// must not overtake the picture asked for first.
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
    // Empty input gives no bitmap. error still holds the text of the call before, so only the
    // result is checked here.
    EXPECT_FALSE(media::ImageLoader::decode({}, &error));
}

// A PNG of the given layout, written by libpng itself.
std::vector<std::uint8_t> pngOf(png_uint_32 format, const std::uint8_t* pixels, int w, int h,
                                const std::vector<std::uint8_t>& colormap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = format;
    // Three bytes make one RGB entry, so 6 bytes give 2 entries; the count stays 0 for layouts
    // without a palette.
    image.colormap_entries = png_uint_32(colormap.size() / 3);
    const void* map = colormap.empty() ? nullptr : colormap.data();
    png_alloc_size_t size = 0;
    // With no memory given, libpng only works out the size. The second call writes the bytes and
    // sets size to what it used. The row stride of 0 means rows packed without padding.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, map));
    std::vector<std::uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, map)) << image.message;
    bytes.resize(size);
    return bytes;
}

TEST(ImageDecode, EveryPngLayoutComesOutAsStraightRgba) {
    const std::uint8_t grey[] = {0, 128, 255, 7};
    auto bitmap = media::ImageLoader::decode(pngOf(PNG_FORMAT_GRAY, grey, 2, 2));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint8_t>{0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255, 7, 7, 7, 255}));

    const std::uint8_t rgb[] = {10, 20, 30, 200, 100, 0};
    bitmap = media::ImageLoader::decode(pngOf(PNG_FORMAT_RGB, rgb, 2, 1));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint8_t>{10, 20, 30, 255, 200, 100, 0, 255}));

    // The indices run backwards, so the second palette entry, 60, 70, 80, must come out first.
    const std::uint8_t indices[] = {1, 0};
    bitmap = media::ImageLoader::decode(pngOf(PNG_FORMAT_RGB_COLORMAP, indices, 2, 1, {9, 8, 7, 60, 70, 80}));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixels, (std::vector<std::uint8_t>{60, 70, 80, 255, 9, 8, 7, 255}));
}

// A damaged length field makes a chunk claim far more bytes than the file holds: the
// file is broken, and said so at once rather than after reading two gigabytes of nothing.
TEST(ImageDecode, AChunkLongerThanTheFileIsABrokenPicture) {
    const std::uint8_t grey[] = {1, 2, 3, 4};
    for (const bool palette : {false, true}) {
        // 15 bytes make 5 palette entries, enough for the highest index, 4.
        auto bytes = palette ? pngOf(PNG_FORMAT_RGB_COLORMAP, grey, 2, 2, std::vector<std::uint8_t>(15, 40))
                             : pngOf(PNG_FORMAT_GRAY, grey, 2, 2);
        // The chunk after the 8-byte signature and the 25-byte header chunk.
        ASSERT_GT(bytes.size(), 37u);
        // The header ends at 8 + 25 = 33, where the next chunk's big-endian length begins. Setting
        // its top byte to 0x7f claims over 2,130,000,000 bytes, still within the format's limit,
        // so only the file's real size shows the damage.
        bytes[33] = 0x7f;
        std::string error;
        EXPECT_FALSE(media::ImageLoader::decode(bytes, &error)) << palette;
        // rfind from position 0 tests for a prefix; the next check wants a reason after it.
        EXPECT_EQ(error.rfind("broken PNG picture: ", 0), 0u) << error;
        EXPECT_GT(error.size(), std::strlen("broken PNG picture: ")) << error;
    }
}

// The check sum PNG chunks carry (CRC-32, reflected, polynomial 0xEDB88320).
std::uint32_t crc32Of(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // 0 - 1 is all ones and 0 - 0 is zero, so the polynomial is applied only when the lowest
        // bit is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(ImageDecode, APngLargerThanAnyPictureIsRefusedBeforeItsPixels) {
    const std::uint8_t grey[] = {1, 2, 3, 4};
    auto bytes = pngOf(PNG_FORMAT_GRAY, grey, 2, 2);
    // Width and height in the header, 20 000 each, with the header's check sum mended.
    const std::uint8_t size[] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};
    // Width and height start at byte 16, after the signature (8), the chunk length (4) and its
    // type (4). 0x4e20 is 78 * 256 + 32 = 20000.
    std::memcpy(bytes.data() + 16, size, sizeof size);
    // The sum covers the type and the 13 data bytes, 17 from byte 12, and is stored right after
    // them at 29, highest byte first. With the old sum the picture could be refused for that and
    // not for its size.
    const std::uint32_t crc = crc32Of(bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
    std::string error;
    EXPECT_FALSE(media::ImageLoader::decode(bytes, &error));
    EXPECT_EQ(error, "broken PNG picture: picture of 20000 x 20000 pixels is too large");
}

}  // namespace
