#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FxAtlas.hpp"
#include "game/bonus/spidercity/SpiderParticle.hpp"
#include "platform/display/Sprite.hpp"

namespace {

constexpr double kStep = 1.0 / 45;

// A spider hanging from (400, -150) on a rope, as the emitter lets one down.
struct HangingSpider {
    HangingSpider() {
        atlas = effectstest::atlasOf({"bonusspider01:60x50", "bonusspider02:60x50", "captured:40x40", "spiderrope:4x128"});
        spider = std::make_shared<SpiderParticle>(*atlas);
        spider->setX(400);
        spider->setY(-150);
        spider->startX = 400;
        spider->startY = -150;
        spider->ampilute = 200;
        spider->duration = 25;
        spider->target = {400, 640};
        spider->rope = std::make_shared<display::Image>(atlas->getTexture("spiderrope"));
        spider->rope->setPivotX(2);
        spider->rope->setX(400);
        spider->rope->setY(-150);
        spider->rope->setHeight(0);
        scene->addChild(spider->rope);
        scene->addChild(spider);
    }
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<display::Sprite> scene = std::make_shared<display::Sprite>();
    std::shared_ptr<SpiderParticle> spider;
};

}  // namespace

TEST(SpiderParticle, DescendsStraightDownInTimeSwingingWithTheClockAndFadesBelow500) {
    HangingSpider h;
    int steps = 0;
    double clock = 0;
    int fadedAt = -1;
    while (!h.spider->step(clock, kStep) && steps < 5000) {
        ++steps;
        clock += 1000.0 / 60;
        const double expectedY = -150 + 790 * (steps - 1) * kStep / 25;
        ASSERT_NEAR(h.spider->y(), expectedY, 1e-6) << "step " << steps;
        ASSERT_NEAR(h.spider->x(), 400 + 200 * std::cos((clock - 1000.0 / 60) / (25 * 50)), 1e-9);
        if (fadedAt < 0 && h.spider->alpha() == 0) fadedAt = steps;
    }
    // 25 units of spider time at 1/45 a step.
    EXPECT_GE(steps, 1125);
    EXPECT_LE(steps, 1126);
    // Fading starts with the first step that finds the spider below 500; ten steps later it is gone.
    const int firstBelow = int(std::ceil((500 + 150) / 790.0 * 25 * 45)) + 1;
    EXPECT_NEAR(fadedAt, firstBelow + 10, 1);
    EXPECT_EQ(h.spider->rope->alpha(), 0);
}

TEST(SpiderParticle, TheRopeRunsFromItsAnchorDownToTheSpiderFromHeightZero) {
    HangingSpider h;
    EXPECT_EQ(h.spider->rope->height(), 0);
    h.spider->step(0, kStep);  // still at its birth point: a rope of no length
    EXPECT_FALSE(std::isnan(h.spider->rope->scaleY()));
    for (int i = 0; i < 300; ++i) h.spider->step(i * 16.0, kStep);
    const display::Rectangle rope = h.spider->rope->getBounds(h.scene.get());
    EXPECT_FALSE(std::isnan(rope.height));
    // The strip's own width adds to its box a little where it leans.
    EXPECT_NEAR(rope.height, h.spider->y() - (-150), 4);
    // Turned toward the spider: its free end lies on the spider's side of the anchor.
    const double side = h.spider->x() - 400;
    if (std::abs(side) > 10) {
        EXPECT_EQ(std::signbit(rope.x + rope.width / 2 - 400), std::signbit(side));
    }
}

TEST(SpiderParticle, AScaredSpiderClimbsBackUnderItsAnchorInFourteenStepsOnce) {
    HangingSpider h;
    for (int i = 0; i < 600; ++i) h.spider->step(i * 16.0, kStep);
    const double fromX = h.spider->x();
    const double fromY = h.spider->y();
    h.spider->toEscape(true);
    EXPECT_TRUE(h.spider->toEscape());
    EXPECT_EQ(h.spider->escapeX, fromX);
    EXPECT_EQ(h.spider->escapeY, fromY);
    EXPECT_EQ(h.spider->duration, 0.3);

    int steps = 0;
    bool over = false;
    double xAfterTwoThirds = 0;
    while (!over && steps < 100) {
        over = h.spider->step(steps * 16.0, kStep);
        ++steps;
        if (steps == 5) {
            // Scared again while it climbs: the climb goes on as it began.
            h.spider->toEscape(true);
            EXPECT_EQ(h.spider->escapeY, fromY);
        }
        // Sideways it closes on its anchor in the first two thirds, then only climbs.
        if (steps == 10) xAfterTwoThirds = h.spider->x();
        if (steps > 10) {
            EXPECT_EQ(h.spider->x(), xAfterTwoThirds);
        }
    }
    EXPECT_EQ(steps, 14);
    EXPECT_LT(std::abs(xAfterTwoThirds - 400), 0.15 * std::abs(fromX - 400));
    EXPECT_NEAR(h.spider->y(), fromY - fromY * 13 * kStep / 0.3, 1e-9);
}

TEST(SpiderParticle, CaughtPictureMarkAndDisposal) {
    HangingSpider h;
    EXPECT_EQ(h.spider->getCapturedTexture(), h.atlas->getTexture("captured"));
    EXPECT_EQ(h.spider->mark(), 10);
    EXPECT_EQ(h.spider->numFrames(), 2);
    EXPECT_EQ(h.spider->fps(), 20);
    EXPECT_TRUE(h.spider->loop());
}
