// The display tree painted through the renderer: the seam between the two, pixel by pixel.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "tests/render/FramePixels.hpp"

namespace {

using render::testing::pixelAt;

std::shared_ptr<display::Bitmap> twoCells() {
    // Left half red, right half green: a texture of each half shows which part was drawn.
    auto bitmap = std::make_shared<display::Bitmap>(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = &bitmap->pixels[std::size_t(y * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x < 8 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    return bitmap;
}

TEST(StagePaint, AtlasRegionsClipsAndFiltersReachTheScreen) {
    auto renderer = render::SdlRenderer::offscreen(64, 64);
    ASSERT_TRUE(renderer);
    auto stage = std::make_shared<display::Stage>(64, 64);
    auto atlas = display::Texture::fromBitmap(twoCells());
    auto red = display::Texture::fromTexture(*atlas, {0, 0, 8, 8});
    auto green = display::Texture::fromTexture(*atlas, {8, 0, 8, 8});

    auto plain = std::make_shared<display::Image>(green);  // 8 × 8 at (2, 2), scaled to 16 × 16
    plain->setX(2);
    plain->setY(2);
    plain->setScale(2);
    stage->addChild(plain);

    auto locked = std::make_shared<display::Image>(red);  // a desaturated island
    locked->setX(40);
    locked->setY(2);
    auto filter = std::make_shared<display::ColorMatrixFilter>();
    filter->adjustSaturation(-0.9);
    locked->setFilter(filter);
    stage->addChild(locked);

    auto bar = std::make_shared<display::Sprite>();  // content wider than its clip
    bar->setY(30);
    bar->setClipRect(display::Rectangle{10, 0, 20, 20});
    auto content = std::make_shared<display::Quad>(64, 20, 0x0000FF);
    bar->addChild(content);
    stage->addChild(bar);

    renderer->beginFrame(0x000000);
    stage->paint(*renderer);
    renderer->endFrame();

    EXPECT_EQ(pixelAt(*renderer, 3, 3), 0x00FF00u);
    EXPECT_EQ(pixelAt(*renderer, 17, 17), 0x00FF00u);
    EXPECT_EQ(pixelAt(*renderer, 18, 18), 0x000000u);
    EXPECT_EQ(pixelAt(*renderer, 44, 5), 0x5E4545u);  // 10 % red, 90 % grey
    EXPECT_EQ(pixelAt(*renderer, 15, 40), 0x0000FFu);
    EXPECT_EQ(pixelAt(*renderer, 5, 40), 0x000000u);
    EXPECT_EQ(pixelAt(*renderer, 35, 40), 0x000000u);
    EXPECT_EQ(pixelAt(*renderer, 15, 55), 0x000000u);
    // Green and red regions of one atlas, then a solid quad in a clip: two picture looks
    // (plain, desaturated) and the clipped quad.
    EXPECT_EQ(renderer->batchesLastFrame(), 3);
}

}  // namespace
