// What the test player reads from a dump of a part: the pond's place and scale, the head
// where the resting tip sits, the characters (bees known, spiders inside their emitter, the
// frog and the effects left out), and what a panel shows (a button whose row is hidden is
// not shown, whatever its own flag says).
#include <gtest/gtest.h>

#include "tests/e2e/StoryPlayer.hpp"
#include "tests/e2e/StoryRoute.hpp"

namespace {

// A part on a 568 x 384 screen, the game area at half size from x = -16: the tip at rest on
// the head (560, 500), a fly, a bee, a spider in its emitter; the completed heading up, its
// buttons' row not yet shown.
const char* const kPart = R"(Stage name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
  ApplicationRoot name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
    ClassicGameScreen name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
      LevelDPartA name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
        Sprite name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
          Image name="" x=-16 y=0 w=568 h=384 visible=1 touchable=1 texture="gmbgf10/backs/level4bg.jpg"
          Sprite name="" x=264 y=245 w=0 h=10 visible=1 touchable=1
            Image name="" x=264 y=245 w=0 h=10 visible=1 touchable=1 texture="gmbgf10/playcore.atfsoli#frogTangue"
          Sprite name="" x=253 y=239 w=22 h=22 visible=0 touchable=1
            Image name="" x=253 y=239 w=22 h=22 visible=1 touchable=1 texture="gmbgf10/playcore.atfsoli#tangueHitter"
            Image name="" x=253 y=239 w=22 h=22 visible=0 touchable=1 texture="gmbgf10/playcore.atfsoli#tangueHitter"
          GreenFrog name="" x=190 y=190 w=148 h=134 visible=1 touchable=0
            MovieClip name="" x=220 y=190 w=80 h=90 visible=1 touchable=1 texture="gmbgf10/chars/frogdark.atfsoli#upside0015"
          Sprite name="" x=0 y=50 w=400 h=120 visible=1 touchable=0
            Avf01 name="" x=84 y=90 w=32 h=20 visible=1 touchable=0
              MovieClip name="" x=84 y=90 w=32 h=20 visible=1 touchable=0 texture="gmbgf10/chars/bugsp1.atfsoli#fly01_ucus0000"
            Hunter01 name="" x=300 y=50 w=20 h=20 visible=1 touchable=0
              MovieClip name="" x=300 y=50 w=20 h=20 visible=1 touchable=0 texture="gmbgf10/chars/bugsp1.atfsoli#hunterAflying0002"
          BonusCitySpiderEmitter name="" x=150 y=0 w=20 h=20 visible=1 touchable=1
            SpiderParticle name="" x=150 y=0 w=20 h=20 visible=1 touchable=1 texture="gmbgf10/chars/bspider.atfsoli#bonusspider0000"
        Sprite name="" x=0 y=0 w=0 h=0 visible=1 touchable=1
          VisualEffector name="" x=0 y=0 w=0 h=0 visible=1 touchable=1
            ScoreFx name="" x=10 y=10 w=40 h=20 visible=1 touchable=1
      PlayGameMenuClassic name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
        InGameControlVC name="" x=0 y=0 w=543 h=359 visible=0 touchable=1
          TextField name="" x=0 y=0 w=10 h=10 visible=0 touchable=0 text=""
          TextField name="" x=423 y=25 w=120 h=120 visible=1 touchable=0 text="0"
          TextField name="" x=190 y=28 w=200 h=32 visible=1 touchable=1 text="0"
          TextField name="" x=190 y=64 w=200 h=32 visible=1 touchable=1 text="815"
          TextField name="" x=190 y=100 w=200 h=32 visible=1 touchable=1 text="700"
        PausePanelVC name="" x=0 y=0 w=568 h=384 visible=1 touchable=1
          Sprite name="" x=134 y=10 w=300 h=364 visible=1 touchable=1
            Image name="" x=134 y=10 w=300 h=72 visible=0 touchable=1 texture="uinxf1010b/uitools.atfsoli#levelCaption"
            Image name="" x=134 y=20 w=298 h=71 visible=1 touchable=1 texture="uinxf1010b/uitools.atfsoli#levelCompletedCap"
            PausePanelControlsVC name="" x=147 y=295 w=274 h=78 visible=0 touchable=1
              Button name="next" x=147 y=295 w=78 h=78 visible=1 touchable=1
              Button name="quit" x=245 y=295 w=78 h=78 visible=1 touchable=1
)";

TEST(TestPlayerReading, ReadsThePondTheHeadTheCharactersAndThePanelOfAPart) {
    const e2e::Dump dump(kPart);
    const auto scene = e2e::PartScene::of(dump, {568, 384});
    ASSERT_TRUE(scene);
    EXPECT_DOUBLE_EQ(scene->view.scale, 0.5);
    EXPECT_DOUBLE_EQ(scene->view.ox, -16);
    EXPECT_FALSE(scene->tongueOut);
    EXPECT_DOUBLE_EQ(scene->tip.x, 560);
    EXPECT_DOUBLE_EQ(scene->tip.y, 500);
    EXPECT_EQ(scene->score, 815);
    EXPECT_EQ(e2e::PartScene::hudField(dump, 4), 700) << "the goal";

    struct Expected {
        const char* cls;
        bool bee;
        double x, y;
    } expected[] = {{"Avf01", false, 232, 200}, {"Hunter01", true, 652, 120}, {"SpiderParticle", false, 352, 20}};
    ASSERT_EQ(scene->characters.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const e2e::CharacterSeen& c = scene->characters[i];
        EXPECT_EQ(c.cls, expected[i].cls);
        EXPECT_EQ(c.bee(), expected[i].bee) << c.cls;
        EXPECT_DOUBLE_EQ(c.centre.x, expected[i].x) << c.cls;
        EXPECT_DOUBLE_EQ(c.centre.y, expected[i].y) << c.cls;
    }

    EXPECT_FALSE(e2e::PartScene::playing(dump)) << "a panel covers the part";
    EXPECT_EQ(e2e::StoryRoute::panelMode(dump), "completed");
    EXPECT_FALSE(e2e::StoryRoute::panelButtonShown(dump, "next")) << "its row is hidden while the heading grows";
    EXPECT_FALSE(e2e::StoryRoute::panelButtonShown(dump, "quit"));
}

// The tongue's ease as the part runs it, pass by pass from where the tip is, and the
// duration the player reads back from the second and fourth passes of a shot.
double tongueShareAt(int passes, int duration) {
    double width = 0;
    for (int t = 1; t <= passes; ++t) {
        const double u = double(t) / duration;
        width += (1 - width) * u * (2 - u);
    }
    return width;
}

TEST(TestPlayerReading, TheTonguesEaseGivesBackItsDurationFromTwoPasses) {
    for (int duration : {10, 45, 60}) {
        for (int passes : {1, 2, 4, duration})
            EXPECT_NEAR(e2e::tongueShare(passes, duration), tongueShareAt(passes, duration), 1e-12);
        const double second = tongueShareAt(2, duration), fourth = tongueShareAt(4, duration);
        int found = 0;
        double error = 1;
        for (int d = 6; d <= 120; ++d)
            if (const double e = std::abs(e2e::tongueShare(2, d) / e2e::tongueShare(4, d) - second / fourth); e < error)
                error = e, found = d;
        EXPECT_EQ(found, duration);
    }
}

}  // namespace
