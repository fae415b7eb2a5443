// The arcade panel: its two layouts, the column fitted to the screen, and the buttons,
// which play the tap sound before they act.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/SoundList.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "tests/arcadescreen/ArcadeRig.hpp"

namespace arcadescreentest {
namespace {

// Left to right: quit, repeat, resume, 30 apart, the row centred on the screen's middle;
// game over leaves resume out, centred on the same axis.
TEST(ArcadePanel, ThePauseRowHasThreeButtonsAndGameOverTwo) {
    ArcadeRig arcade;
    arcade.open();
    arcade.menu().pause();
    const ArcadePausePanelControlsVC& row = *arcade.panel().controls;
    const auto box = [](const display::DisplayObject& object) { return object.getBounds(nullptr); };
    const double scale = arcade.panel().content->scaleX();
    EXPECT_NEAR(box(*row.repeatButton).x, box(*row.quitButton).x + box(*row.quitButton).width + 30 * scale, 1e-6);
    EXPECT_NEAR(box(*row.resumeButton).x, box(*row.repeatButton).x + box(*row.repeatButton).width + 30 * scale, 1e-6);
    EXPECT_NEAR(box(row).x + box(row).width / 2, 1136.0 / 2, 1e-6);
    for (const auto& caption : {arcade.panel().captionHighScore, arcade.panel().captionScore,
                                arcade.panel().captionCurrentScore, arcade.panel().captionCurrentHightScore}) {
        EXPECT_TRUE(caption->visible());
        EXPECT_NEAR(box(*caption).x + box(*caption).width / 2, 1136.0 / 2, 1e-6);
    }
    EXPECT_EQ(arcade.panel().captionHighScore->text(), "HIGH SCORE");
    EXPECT_EQ(arcade.panel().captionScore->text(), "SCORE");

    arcade.menu().resume();
    arcade.menu().lifeCount(0);
    EXPECT_FALSE(row.resumeButton->visible());
    EXPECT_TRUE(row.quitButton->visible());
    EXPECT_TRUE(row.repeatButton->visible());
    EXPECT_NEAR(box(row).x + box(row).width / 2, 1136.0 / 2, 1e-6);
}

// The column takes the largest size that fits the screen's width and its height less 100,
// at most 768 high, and stands in the middle of the screen.
TEST(ArcadePanel, TheColumnFitsTheScreen) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1136, 768}, Screen{1024, 1400}, Screen{2400, 1080}, Screen{480, 1000}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        ArcadeRig arcade(screen.width, screen.height);
        arcade.open();
        const display::Rectangle column = arcade.panel().content->getBounds(nullptr);
        const double boxHeight = std::min(screen.height - 100.0, 768.0);
        EXPECT_LE(column.width, screen.width + 1e-6);
        EXPECT_LE(column.height, boxHeight + 1e-6);
        EXPECT_TRUE(std::abs(column.width - screen.width) < 1e-6 || std::abs(column.height - boxHeight) < 1e-6);
        EXPECT_NEAR(column.y, (screen.height - column.height) / 2, 1e-6);
        EXPECT_NEAR(arcade.panel().shadowLight->width(), screen.width, 1e-6);
    }
}

// Repeat and quit send their states after the tap sound; a second tap on the same showing
// does nothing (the first may already be rebuilding the screen).
TEST(ArcadePanel, ButtonsActOnceAfterTheTapSound) {
    ArcadeRig arcade;
    arcade.open();
    arcade.menu().pause();
    arcade.rig.tap(arcade.button("repeat"));
    arcade.rig.tap(arcade.button("repeat"));
    EXPECT_EQ(arcade.sent(PlayMenuState::RESTART_ARCADE_GAME), 1);
    EXPECT_EQ(arcade.rig.plays(SoundList::TAB_01), 1);

    arcade.open();
    arcade.menu().lifeCount(0);
    arcade.rig.tap(arcade.button("quit"));
    EXPECT_FALSE(arcade.panel().visible());
    EXPECT_EQ(arcade.sent(ApplicationStates::OPEN_MAINMENU), 1);
}

}  // namespace
}  // namespace arcadescreentest
