/*
 * Checks the SDL renderer by drawing small quads and reading back pixels, draw call counts and the
 * number of cached textures. A frame runs from beginFrame through clips and draws to endFrame, and
 * the counts are read after that. Most tests share a fixture with a 64 by 64 offscreen renderer
 * and two solid pictures, while the last one draws into a hidden window. The first half covers
 * batching, colours, corners and clips; the second covers screenshots and how long a picture's
 * copy stays on the GPU.
 */
#include "platform/render/SdlRenderer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "tests/render/FramePixels.hpp"
#include "tests/support/Slurp.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using display::BlendMode;
using display::Bitmap;
using display::PaintQuad;
using display::ScreenRect;

// The colour is 0xRRGGBBAA, written out as the bytes R, G, B, A: 0xFF0000FF gives 255, 0, 0, 255,
// an opaque red. Tints and the colours read back are 0xRRGGBB, without alpha.
std::shared_ptr<Bitmap> filled(int w, int h, std::uint32_t rgba) {
    auto bitmap = std::make_shared<Bitmap>(w, h);
    for (std::size_t i = 0; i < bitmap->pixels.size(); i += 4) {
        bitmap->pixels[i] = std::uint8_t(rgba >> 24);
        bitmap->pixels[i + 1] = std::uint8_t(rgba >> 16);
        bitmap->pixels[i + 2] = std::uint8_t(rgba >> 8);
        bitmap->pixels[i + 3] = std::uint8_t(rgba);
    }
    return bitmap;
}

// Corners go clockwise from the top left, each with its texture coordinate, so the whole picture
// fills the box. A null bitmap gives a solid quad. The quad only points at the bitmap, which has
// to stay alive while it is drawn.
PaintQuad quadAt(const Bitmap* bitmap, float x, float y, float w, float h) {
    PaintQuad quad;
    quad.bitmap = bitmap;
    quad.corners = {{{x, y, 0, 0}, {x + w, y, 1, 0}, {x + w, y + h, 1, 1}, {x, y + h, 0, 1}}};
    return quad;
}

using render::testing::pixelAt;

// Compares channel by channel, so rounding in one channel cannot spill into another. 0x7F007F
// against 0x800080 is off by one in red and in blue and passes with a tolerance of 2, though the
// whole numbers are far apart.
void expectColourNear(std::uint32_t actual, std::uint32_t expected, int tolerance, const char* what) {
    for (int shift : {16, 8, 0}) {
        int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        EXPECT_NEAR(a, e, tolerance) << what << std::hex << ": got 0x" << actual << ", want 0x" << expected;
    }
}

std::vector<char> fileBytes(const std::filesystem::path& path) {
    return testsupport::slurp<std::vector<char>>(path);
}

// GoogleTest builds a new fixture for each test, so every test starts with a fresh renderer and no
// cached textures. The tests assert the renderer first, because offscreen() may give none.
class SdlRendererTest : public ::testing::Test {
protected:
    std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::offscreen(64, 64);
    std::shared_ptr<Bitmap> red = filled(8, 8, 0xFF0000FF);
    std::shared_ptr<Bitmap> white = filled(8, 8, 0xFFFFFFFF);
};

// Consecutive quads share a draw call only while picture, blend mode, clip and
// saturation stay the same.
TEST_F(SdlRendererTest, BatchesFollowTheDrawKey) {
    ASSERT_TRUE(renderer);
    // One action in a frame. The defaults describe a plain opaque quad, so a case spells out only
    // what it changes, and Push and Pop ignore the other fields.
    struct Step {
        enum { Quad, Push, Pop } kind;
        const Bitmap* bitmap = nullptr;
        BlendMode blend = BlendMode::Normal;
        float saturation = 1.0f;
        float alpha = 1.0f;
    };
    const Bitmap* a = red.get();
    const Bitmap* b = white.get();
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Draw calls expected for the whole frame. Painting order is kept, so a, b, a, b costs 4
        // although only two pictures are used. A fully transparent b between two a's is dropped
        // before it can split them, which leaves 1.
        int batches;
    } cases[] = {
        {"one bitmap", {{Step::Quad, a}, {Step::Quad, a}, {Step::Quad, a}, {Step::Quad, a}}, 1},
        {"alternating bitmaps", {{Step::Quad, a}, {Step::Quad, b}, {Step::Quad, a}, {Step::Quad, b}}, 4},
        {"clip splits", {{Step::Quad, a}, {Step::Push}, {Step::Quad, a}, {Step::Pop}, {Step::Quad, a}}, 3},
        {"blend splits", {{Step::Quad, a}, {Step::Quad, a, BlendMode::Add}, {Step::Quad, a, BlendMode::Add}}, 2},
        {"saturation splits", {{Step::Quad, a}, {Step::Quad, a, BlendMode::Normal, 0.1f}, {Step::Quad, a}}, 3},
        {"solid quads batch", {{Step::Quad, nullptr}, {Step::Quad, nullptr}, {Step::Quad, a}}, 2},
        {"invisible quads cost nothing",
         {{Step::Quad, a}, {Step::Quad, b, BlendMode::Normal, 1.0f, 0.0f}, {Step::Quad, a}}, 1},
        {"empty frame", {}, 0},
    };
    for (const Case& c : cases) {
        renderer->beginFrame(0x000000);
        for (const Step& step : c.steps) {
            if (step.kind == Step::Push) {
                // The clip contains the whole quad drawn below, so it changes the draw key without
                // cutting anything away.
                renderer->pushClip({0, 0, 32, 32});
            } else if (step.kind == Step::Pop) {
                renderer->popClip();
            } else {
                // Every quad lands on the same spot, since position plays no part in batching.
                PaintQuad quad = quadAt(step.bitmap, 4, 4, 8, 8);
                quad.blend = step.blend;
                quad.saturation = step.saturation;
                quad.alpha = step.alpha;
                renderer->draw(quad);
            }
        }
        renderer->endFrame();
        EXPECT_EQ(renderer->batchesLastFrame(), c.batches) << c.name;
    }
}

// Draws each combination of tint, alpha, saturation and blend twice, upright and turned, because a
// renderer may take a different path for each.
TEST_F(SdlRendererTest, QuadsLandWhereAndHowTheyShould) {
    ASSERT_TRUE(renderer);
    // A blue background makes blending visible: red at half alpha leaves half of each, 0x800080,
    // and adding red gives 0xFF00FF.
    const std::uint32_t blue = 0x0000FF;
    struct Case {
        const char* name;
        std::uint32_t tint;
        float alpha;
        float saturation;
        BlendMode blend;
        const Bitmap* bitmap;
        // Colour expected inside the quad. In the desaturated case the sums 94.1 and 68.6 round to
        // 0x5E and 0x45.
        std::uint32_t inside;
    } cases[] = {
        {"opaque red", 0xFFFFFF, 1.0f, 1.0f, BlendMode::Normal, red.get(), 0xFF0000},
        {"half alpha blends", 0xFFFFFF, 0.5f, 1.0f, BlendMode::Normal, red.get(), 0x800080},
        {"tint multiplies", 0x00FF00, 1.0f, 1.0f, BlendMode::Normal, white.get(), 0x00FF00},
        // 0.1 red + 0.9 luma(red): 25.5 + 68.6 red, 68.6 green and blue.
        {"desaturated red is grey-ish", 0xFFFFFF, 1.0f, 0.1f, BlendMode::Normal, red.get(), 0x5E4545},
        {"opaque blend ignores alpha", 0xFFFFFF, 0.5f, 1.0f, BlendMode::None, red.get(), 0xFF0000},
        {"add sums", 0xFFFFFF, 1.0f, 1.0f, BlendMode::Add, red.get(), 0xFF00FF},
        {"solid quad in its colour", 0xFFFF00, 1.0f, 1.0f, BlendMode::Normal, nullptr, 0xFFFF00},
    };
    // Each case upright (box 10..30) and turned (a diamond about (45, 45)).
    const std::array<display::PaintVertex, 4> diamond{{{45, 35, 0, 0}, {55, 45, 1, 0}, {45, 55, 1, 1}, {35, 45, 0, 1}}};
    for (const Case& c : cases) {
        renderer->beginFrame(blue);
        PaintQuad quad = quadAt(c.bitmap, 10, 10, 20, 20);
        quad.color = c.tint;
        quad.alpha = c.alpha;
        quad.saturation = c.saturation;
        quad.blend = c.blend;
        renderer->draw(quad);
        // Only the corners change, so the turned quad is drawn with exactly the same tint, alpha,
        // saturation and blend.
        quad.corners = diamond;
        renderer->draw(quad);
        renderer->endFrame();
        expectColourNear(pixelAt(*renderer, 20, 20), c.inside, 2, c.name);
        // The box covers pixels 10 to 29 in both directions: 10 and 29 must be painted, while 9
        // and 30 must still be background.
        expectColourNear(pixelAt(*renderer, 10, 10), c.inside, 2, c.name);
        expectColourNear(pixelAt(*renderer, 29, 29), c.inside, 2, c.name);
        // Background pixels are compared exactly, since nothing may touch them. The tolerance is
        // only for blended colours.
        EXPECT_EQ(pixelAt(*renderer, 9, 20), blue) << c.name;
        EXPECT_EQ(pixelAt(*renderer, 30, 20), blue) << c.name;
        EXPECT_EQ(pixelAt(*renderer, 20, 30), blue) << c.name;
        expectColourNear(pixelAt(*renderer, 45, 45), c.inside, 2, c.name);
        // The diamond reaches 10 pixels from its centre, counted as horizontal plus vertical
        // distance. The centre of pixel (45, 38) is 0.5 + 6.5 = 7 away and inside; that of (38,
        // 38) is 6.5 + 6.5 = 13 away and outside.
        expectColourNear(pixelAt(*renderer, 45, 38), c.inside, 2, c.name);
        EXPECT_EQ(pixelAt(*renderer, 38, 38), blue) << c.name;  // in the diamond's box, outside it
    }
}

// Turned, mirrored and flipped pictures keep their corners where the quad puts them
// (on the software renderer these go through SDL_RenderCopyEx, skewed ones through
// triangles).
TEST_F(SdlRendererTest, PictureCornersFollowTheQuad) {
    ASSERT_TRUE(renderer);
    // Quadrants: red top left, green top right, blue bottom left, white bottom right.
    auto quarters = std::make_shared<Bitmap>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t rgb = y < 8 ? (x < 8 ? 0xFF0000 : 0x00FF00) : (x < 8 ? 0x0000FF : 0xFFFFFF);
            // Pixels are stored row by row, four bytes each, so pixel (8, 0) starts at byte 32.
            std::uint8_t* p = &quarters->pixels[std::size_t(y * 16 + x) * 4];
            p[0] = std::uint8_t(rgb >> 16), p[1] = std::uint8_t(rgb >> 8), p[2] = std::uint8_t(rgb), p[3] = 255;
        }
    }
    using Corners = std::array<display::PaintVertex, 4>;
    // The corners keep their order in the picture and move on the screen. In the quarter turn the
    // red corner (0, 0) goes to (48, 16), so red is expected at the top right, and the blue corner
    // (0, 1) goes to (16, 16), at the top left.
    struct Case {
        const char* name;
        Corners corners;
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;  // screen quadrants
        // Columns to sample. The quad spans 16 to 48, so 24 and 40 are the middles of its two
        // halves, well away from the colour borders.
        int leftX = 24, rightX = 40;
    } cases[] = {
        {"upright", {{{16, 16, 0, 0}, {48, 16, 1, 0}, {48, 48, 1, 1}, {16, 48, 0, 1}}},
         0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
        {"turned a quarter clockwise", {{{48, 16, 0, 0}, {48, 48, 1, 0}, {16, 48, 1, 1}, {16, 16, 0, 1}}},
         0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00},
        {"half turn", {{{48, 48, 0, 0}, {16, 48, 1, 0}, {16, 16, 1, 1}, {48, 16, 0, 1}}},
         0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000},
        {"mirrored left to right", {{{48, 16, 0, 0}, {16, 16, 1, 0}, {16, 48, 1, 1}, {48, 48, 0, 1}}},
         0x00FF00, 0xFF0000, 0xFFFFFF, 0x0000FF},
        {"mirrored top to bottom", {{{16, 48, 0, 0}, {48, 48, 1, 0}, {48, 16, 1, 1}, {16, 16, 0, 1}}},
         0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00},
        {"texture flipped", {{{16, 16, 1, 0}, {48, 16, 0, 0}, {48, 48, 0, 1}, {16, 48, 1, 1}}},
         0x00FF00, 0xFF0000, 0xFFFFFF, 0x0000FF},
        {"turned and mirrored", {{{48, 48, 0, 0}, {48, 16, 1, 0}, {16, 16, 1, 1}, {16, 48, 0, 1}}},
         0xFFFFFF, 0x00FF00, 0x0000FF, 0xFF0000},
    };
    for (const Case& c : cases) {
        renderer->beginFrame(0x000000);
        PaintQuad quad;
        quad.bitmap = quarters.get();
        quad.corners = c.corners;
        renderer->draw(quad);
        renderer->endFrame();
        EXPECT_EQ(pixelAt(*renderer, c.leftX, 24), c.topLeft) << c.name;
        EXPECT_EQ(pixelAt(*renderer, c.rightX, 24), c.topRight) << c.name;
        EXPECT_EQ(pixelAt(*renderer, c.leftX, 40), c.bottomLeft) << c.name;
        EXPECT_EQ(pixelAt(*renderer, c.rightX, 40), c.bottomRight) << c.name;
        // Four pixels outside the left and right edges, to catch a picture that is drawn too large
        // or shifted.
        EXPECT_EQ(pixelAt(*renderer, 12, 32), 0x000000u) << c.name;
        EXPECT_EQ(pixelAt(*renderer, 52, 32), 0x000000u) << c.name;
    }

    // A skewed quad (not a rectangle) is drawn as triangles, corners still in place.
    renderer->beginFrame(0x000000);
    // The bottom edge sits 8 pixels to the right of the top edge over a height of 32, so a row is
    // shifted by a quarter of its distance from y = 16.
    PaintQuad skewed;
    skewed.bitmap = quarters.get();
    skewed.corners = {{{16, 16, 0, 0}, {48, 16, 1, 0}, {56, 48, 1, 1}, {24, 48, 0, 1}}};
    renderer->draw(skewed);
    renderer->endFrame();
    // At y = 24 the shift is 2, which moves the sample columns 24 and 40 to 26 and 42. At y = 40
    // it is 6, which gives 30 and 46.
    EXPECT_EQ(pixelAt(*renderer, 26, 24), 0xFF0000u);
    EXPECT_EQ(pixelAt(*renderer, 42, 24), 0x00FF00u);
    EXPECT_EQ(pixelAt(*renderer, 30, 40), 0x0000FFu);
    EXPECT_EQ(pixelAt(*renderer, 46, 40), 0xFFFFFFu);
}

// A turned picture's tint stays with it: an upright draw after it is not tinted.
TEST_F(SdlRendererTest, TurnedTintDoesNotLeak) {
    ASSERT_TRUE(renderer);
    renderer->beginFrame(0x000000);
    // The empty box only supplies the bitmap and the defaults; the corners are replaced on the
    // next line.
    PaintQuad turned = quadAt(white.get(), 0, 0, 0, 0);
    turned.corners = {{{32, 12, 0, 0}, {52, 32, 1, 0}, {32, 52, 1, 1}, {12, 32, 0, 1}}};
    turned.color = 0x00FF00;
    renderer->draw(turned);
    // Uses the same white picture, so a green tint left behind on its texture would show here. The
    // box lies clear of the diamond, so the pixel read below comes from this draw alone.
    renderer->draw(quadAt(white.get(), 0, 0, 8, 8));
    renderer->endFrame();
    EXPECT_EQ(pixelAt(*renderer, 4, 4), 0xFFFFFFu);
}

TEST_F(SdlRendererTest, ClipsCutAndNestedClipsIntersect) {
    ASSERT_TRUE(renderer);
    // The red fill is an upright quad, then a turned one (a diamond larger than the frame).
    const std::array<display::PaintVertex, 4> diamond{{{32, -40, 0, 0}, {104, 32, 1, 0}, {32, 104, 1, 1}, {-40, 32, 0, 1}}};
    // Runs the same checks for both shapes, since a turned quad has to respect the clip just as an
    // upright one does. The diamond reaches 72 from (32, 32), and a frame corner is only 32 + 32 =
    // 64 away, so it covers the whole frame.
    for (bool turned : {false, true}) {
        renderer->beginFrame(0x000000);
        renderer->pushClip({10, 0, 30, 64});  // x 10 .. 40
        renderer->pushClip({0, 20, 25, 10});  // x 0 .. 25, y 20 .. 30: together x 10 .. 25
        PaintQuad fill = quadAt(red.get(), 0, 0, 64, 64);
        if (turned) fill.corners = diamond;
        renderer->draw(fill);
        renderer->popClip();
        // Drawn after one pop, so only the outer clip still holds and the bar shows from x 10 to
        // 40. That is why (30, 45) is white and (45, 45) stays black.
        renderer->draw(quadAt(white.get(), 0, 40, 64, 10));
        renderer->popClip();
        renderer->endFrame();
        EXPECT_EQ(pixelAt(*renderer, 15, 25), 0xFF0000u) << turned;
        // The last pixel inside the shared area. Its right and lower limits, 25 and 30, are
        // already outside.
        EXPECT_EQ(pixelAt(*renderer, 24, 29), 0xFF0000u) << turned;
        EXPECT_EQ(pixelAt(*renderer, 9, 25), 0x000000u) << turned;
        EXPECT_EQ(pixelAt(*renderer, 25, 25), 0x000000u) << turned;
        EXPECT_EQ(pixelAt(*renderer, 15, 19), 0x000000u) << turned;
        EXPECT_EQ(pixelAt(*renderer, 15, 30), 0x000000u) << turned;
        // Back in the outer clip only.
        EXPECT_EQ(pixelAt(*renderer, 30, 45), 0xFFFFFFu) << turned;
        EXPECT_EQ(pixelAt(*renderer, 45, 45), 0x000000u) << turned;
    }
}

// Two clips with no common area must hide everything. The fill covers the whole frame, so a
// renderer that obeyed only one of them would paint (5, 5) or (25, 25).
TEST_F(SdlRendererTest, DisjointClipsDrawNothing) {
    ASSERT_TRUE(renderer);
    renderer->beginFrame(0x000000);
    renderer->pushClip({0, 0, 10, 10});
    renderer->pushClip({20, 20, 10, 10});
    renderer->draw(quadAt(red.get(), 0, 0, 64, 64));
    renderer->popClip();
    renderer->popClip();
    renderer->endFrame();
    // The quad does not even cost a draw call when the clip is empty.
    EXPECT_EQ(renderer->batchesLastFrame(), 0);
    EXPECT_EQ(pixelAt(*renderer, 5, 5), 0x000000u);
    EXPECT_EQ(pixelAt(*renderer, 25, 25), 0x000000u);
}

// Draws a fixed scene that mixes alpha, tint, saturation and a skewed quad. The frame is left open
// on purpose: callers end it themselves, before or after taking a screenshot.
void drawScene(render::SdlRenderer& renderer, const Bitmap& a, const Bitmap& b) {
    renderer.beginFrame(0x203040);
    PaintQuad quad = quadAt(&a, 5, 5, 30, 20);
    quad.alpha = 0.7f;
    renderer.draw(quad);
    // Starts from a fresh quad, so the 0.7 alpha of the first one is not carried over.
    quad = quadAt(&b, 0, 0, 0, 0);
    quad.corners = {{{32, 10, 0, 0}, {58, 30, 1, 0}, {40, 60, 1, 1}, {14, 40, 0, 1}}};
    quad.color = 0x80FF40;
    quad.saturation = 0.3f;
    renderer.draw(quad);
}

// Two separate renderers draw the same scene and must write identical files, which shows that the
// result does not depend on a renderer's own state.
TEST_F(SdlRendererTest, SameFrameGivesSamePngBytes) {
    ASSERT_TRUE(renderer);
    // The process id keeps test runs going on at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("qb_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto other = render::SdlRenderer::offscreen(64, 64);
    drawScene(*renderer, *red, *white);
    // Taken before the frame ends, while the second screenshot is taken after. Equal files
    // therefore also show that ending a frame leaves the offscreen picture readable and unchanged.
    ASSERT_TRUE(renderer->screenshot((dir / "one.png").string()));
    renderer->endFrame();
    drawScene(*other, *red, *white);
    other->endFrame();
    ASSERT_TRUE(other->screenshot((dir / "two.png").string()));

    auto one = fileBytes(dir / "one.png");
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, fileBytes(dir / "two.png"));

    // The file is a real picture of the frame.
    SDL_Surface* read = IMG_Load((dir / "one.png").string().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, 64);
    EXPECT_EQ(read->h, 64);
    SDL_FreeSurface(read);
    std::filesystem::remove_all(dir);

    std::string error;
    // A path that cannot be written has to give false and an error that names the path.
    EXPECT_FALSE(renderer->screenshot("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

// Reads the whole frame as packed RGB rows of width times 3 bytes, so two frames of the same size
// can be compared with ==.
std::vector<std::uint8_t> framePixels(render::SdlRenderer& renderer) {
    std::vector<std::uint8_t> pixels(std::size_t(renderer.width() * renderer.height() * 3));
    SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), renderer.width() * 3);
    return pixels;
}

TEST_F(SdlRendererTest, DeviceResetUploadsEveryPictureAgain) {
    ASSERT_TRUE(renderer);
    drawScene(*renderer, *red, *white);
    renderer->endFrame();
    auto before = framePixels(*renderer);
    // One copy for each picture and look: the plain red one and the white one at 0.3 saturation.
    EXPECT_EQ(renderer->cachedTextures(), 2u);

    // SDL textures lose their contents in a device reset, so the cached copies have to go. The
    // bitmaps stay in memory, and the next draw uploads from them again.
    renderer->onDeviceReset();
    EXPECT_EQ(renderer->cachedTextures(), 0u);

    drawScene(*renderer, *red, *white);
    renderer->endFrame();
    EXPECT_EQ(renderer->cachedTextures(), 2u);
    // The same pixels as before the reset, so the new copies, the desaturated one included, match
    // the old ones.
    EXPECT_EQ(framePixels(*renderer), before);
}

TEST_F(SdlRendererTest, ReleasedAndIdlePicturesLeaveTheGpu) {
    ASSERT_TRUE(renderer);
    renderer->beginFrame(0);
    renderer->draw(quadAt(red.get(), 0, 0, 8, 8));
    PaintQuad grey = quadAt(red.get(), 0, 0, 8, 8);
    // A changed saturation needs a copy of its own, so the red picture now takes up two textures.
    grey.saturation = 0.1f;
    renderer->draw(grey);
    renderer->draw(quadAt(white.get(), 0, 0, 8, 8));
    renderer->endFrame();
    // Red, desaturated red and white.
    EXPECT_EQ(renderer->cachedTextures(), 3u);

    renderer->forget(red->serial);  // both looks of the red picture go
    EXPECT_EQ(renderer->cachedTextures(), 1u);

    // A picture nobody draws any more (its asset group is gone) is dropped in time.
    for (std::uint64_t i = 0; i < 2 * render::SdlRenderer::idleFramesKept; ++i) {
        // Frames that draw nothing still age the white picture. Running twice the idle limit means
        // the test does not depend on the exact frame in which it is dropped.
        renderer->beginFrame(0);
        renderer->endFrame();
    }
    EXPECT_EQ(renderer->cachedTextures(), 0u);

    // And comes back when it is drawn again.
    renderer->beginFrame(0);
    // The fixture still holds the white bitmap, so its pixels can be uploaded once more.
    renderer->draw(quadAt(white.get(), 0, 0, 8, 8));
    renderer->endFrame();
    EXPECT_EQ(pixelAt(*renderer, 4, 4), 0xFFFFFFu);
}

// A picture's copy leaves the GPU at the end of the frame in which its last holder let it
// go (its group's textures dropped, its image gone), not when it has been idle long
// enough; an image still on screen keeps its picture and its copy, a sub-texture too.
TEST_F(SdlRendererTest, APictureLetGoLeavesTheGpuAtTheEndOfThatFrame) {
    ASSERT_TRUE(renderer);
    display::Stage stage(64, 64);
    auto shown = display::Texture::fromBitmap(filled(8, 8, 0xFF0000FF), "shown");
    // Covers a 4 by 4 corner of the red picture. The image below is given only this part, so it
    // alone must keep the whole picture alive once the other hold is dropped.
    auto part = display::Texture::fromTexture(*shown, {0, 0, 4, 4});
    auto gone = display::Texture::fromBitmap(filled(8, 8, 0x00FF00FF), "gone");
    auto shownImage = std::make_shared<display::Image>(part);
    auto goneImage = std::make_shared<display::Image>(gone);
    // Moved to the side so that the two images do not overlap and the pixel read at the end
    // belongs to the red one.
    goneImage->setX(16);
    stage.addChild(shownImage);
    stage.addChild(goneImage);
    // Paints through the stage, so whatever is still a child counts as drawn.
    auto frame = [&] {
        renderer->beginFrame(0);
        stage.paint(*renderer);
        renderer->endFrame();
    };
    frame();
    EXPECT_EQ(renderer->cachedTextures(), 2u);

    shown.reset();  // the group's hold; the image keeps its part of the picture
    // The green picture now lives on only through its image, which is still on the stage.
    gone.reset();
    frame();
    EXPECT_EQ(renderer->cachedTextures(), 2u) << "both pictures are still on screen";
    stage.removeChild(goneImage);
    // Removing the image from the stage was not enough, as this pointer still held it. With both
    // gone, nothing holds the green picture, and the end of the next frame drops its copy.
    goneImage.reset();
    frame();
    EXPECT_EQ(renderer->cachedTextures(), 1u);
    // The red sub-texture is still drawn correctly after the green copy has been dropped.
    EXPECT_EQ(pixelAt(*renderer, 2, 2), 0xFF0000u);
}

// A picture drawn on every frame is never taken for an idle one, even when it is the
// only picture drawn (each frame's first draw of it is seen by the cache).
TEST_F(SdlRendererTest, APictureDrawnEveryFrameStaysOnTheGpu) {
    ASSERT_TRUE(renderer);
    // Counts the bad frames and checks once at the end, so a failure is reported once rather than
    // for each of many frames.
    std::size_t framesWithoutIt = 0;
    for (std::uint64_t i = 0; i < 3 * render::SdlRenderer::idleFramesKept; ++i) {
        renderer->beginFrame(0);
        renderer->draw(quadAt(red.get(), 0, 0, 8, 8));
        // A second draw of the same picture in the frame, which must not add a second copy.
        renderer->draw(quadAt(red.get(), 8, 0, 8, 8));
        renderer->endFrame();
        if (renderer->cachedTextures() != 1) ++framesWithoutIt;
    }
    EXPECT_EQ(framesWithoutIt, 0u);
}

// A picture copied from one already drawn, then given pixels of its own, shows its own
// pixels: copies and assignments never share the original's GPU copy.
TEST_F(SdlRendererTest, ACopiedPictureIsDrawnWithItsOwnPixels) {
    ASSERT_TRUE(renderer);
    renderer->beginFrame(0);
    renderer->draw(quadAt(red.get(), 0, 0, 8, 8));
    renderer->endFrame();
    // Makes sure red's copy is on the GPU before the copies are drawn. Without it, a wrongly
    // shared texture could go unnoticed.
    ASSERT_EQ(pixelAt(*renderer, 4, 4), 0xFF0000u);

    // Setting every byte to 0xFF makes each pixel opaque white, easy to tell from the red
    // original.
    const auto paintWhite = [](Bitmap& bitmap) { std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0xFF); };
    Bitmap copied = *red;
    paintWhite(copied);
    Bitmap assigned;
    // Assigning to an existing bitmap is checked apart from copy construction, because the two go
    // through different functions.
    assigned = *red;
    paintWhite(assigned);
    Bitmap moved = Bitmap(*red);
    paintWhite(moved);
    for (const Bitmap* picture : {&copied, &assigned, &moved}) {
        // The serial identifies a picture to the renderer, as forget() shows. If a copy kept red's
        // serial, the draw below could find red's texture and show red instead of white.
        EXPECT_NE(picture->serial, red->serial);
        renderer->beginFrame(0);
        renderer->draw(quadAt(picture, 0, 0, 8, 8));
        renderer->endFrame();
        EXPECT_EQ(pixelAt(*renderer, 4, 4), 0xFFFFFFu);
    }
}

// A window's renderer (software here: the tests run on SDL's dummy video driver) draws
// the same way and presents at the end of the frame.
TEST(SdlRendererWindow, DrawsIntoAWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 48, 32, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // Created inside its own scope so that the renderer is destroyed before the window it
        // draws into.
        auto renderer = render::SdlRenderer::forWindow(window);
        ASSERT_TRUE(renderer) << SDL_GetError();
        EXPECT_EQ(renderer->width(), 48);
        EXPECT_EQ(renderer->height(), 32);
        // A 4 by 4 picture drawn into an 8 by 8 box, so it is also stretched to twice its size.
        auto red = filled(4, 4, 0xFF0000FF);
        renderer->beginFrame(0x000000);
        renderer->draw(quadAt(red.get(), 8, 8, 8, 8));
        // A window's screenshot is taken before the back buffer is presented.
        auto path = std::filesystem::temp_directory_path() / ("qb_window_" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(renderer->screenshot(path.string()));
        renderer->endFrame();
        SDL_Surface* shot = IMG_Load(path.string().c_str());
        std::filesystem::remove(path);
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        // Converted to a fixed format, because the loaded file may come in another pixel layout
        // and the reader below expects three bytes, R, G and B.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(shot);
        ASSERT_NE(rgb, nullptr);
        auto at = [&](int x, int y) {
            // Rows are stepped by pitch, since SDL may pad a row beyond its width times 3 bytes.
            const std::uint8_t* p = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
            return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        };
        // The box covers 8 to 15 in both directions, so (12, 12) is inside and (20, 12) is to the
        // right of it.
        EXPECT_EQ(at(12, 12), 0xFF0000u);
        EXPECT_EQ(at(20, 12), 0x000000u);
        SDL_FreeSurface(rgb);
        // Taking the screenshot in the middle of the frame must not add to the count: one quad is
        // still one draw call.
        EXPECT_EQ(renderer->batchesLastFrame(), 1);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
