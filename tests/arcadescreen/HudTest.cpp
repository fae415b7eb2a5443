// The arcade HUD: a new game's face, the life counter and its red after a loss, and the
// potions of this game, which never reach the account's stock.
#include <gtest/gtest.h>

#include "data/account/AccountDataVO.hpp"
#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"
#include "tests/arcadescreen/ArcadeRig.hpp"

namespace arcadescreentest {
namespace {

TEST(ArcadeHud, ANewGameShowsNineLivesTheStoredBestAndNoPotions) {
    ArcadeRig arcade;
    arcade.account().arcadeScore = 4321;
    arcade.open();
    EXPECT_EQ(arcade.hud().lifeCountText->text(), "9x");
    EXPECT_TRUE(arcade.hud().lifeCountText->visible());
    EXPECT_EQ(arcade.hud().labelHighScore->text(), "4321");
    EXPECT_EQ(arcade.hud().labelScore->text(), "0");
    EXPECT_FALSE(arcade.hud().potionBeeIcon->visible());
    EXPECT_FALSE(arcade.hud().potionFlyIcon->visible());
    EXPECT_TRUE(arcade.hud().visible());
    EXPECT_FALSE(arcade.panel().visible());
}

// A loss reddens the count for 21 runs of the layer's list (white on the 22nd), a further
// loss restarts the fade without a second step; a gained life shows without red. Every
// change plays the lost-life sound. The count is written above one life only.
TEST(ArcadeHud, TheLifeCounterRedsAfterALossAndFades) {
    ArcadeRig arcade;
    arcade.open();
    const auto& text = *arcade.hud().lifeCountText;

    const int sounds = arcade.rig.plays(SoundList::LOST_LIFE);
    arcade.menu().lifeCount(8);
    EXPECT_EQ(arcade.rig.plays(SoundList::LOST_LIFE), sounds + 1);
    EXPECT_EQ(text.text(), "8x");
    EXPECT_EQ(text.color(), ArcadeInGameControlVC::RED);
    EXPECT_EQ(arcade.layer->updates.length(), 1);
    arcade.frames(10);
    arcade.menu().lifeCount(7);
    EXPECT_EQ(arcade.layer->updates.length(), 1) << "the red step is in the list once";
    arcade.frames(21);
    EXPECT_EQ(text.color(), ArcadeInGameControlVC::RED);
    arcade.frame();
    EXPECT_EQ(text.color(), ArcadeInGameControlVC::WHITE);
    EXPECT_EQ(arcade.layer->updates.length(), 0);

    const int before = arcade.rig.plays(SoundList::LOST_LIFE);
    arcade.menu().lifeCount(8);
    EXPECT_EQ(text.text(), "8x");
    EXPECT_EQ(text.color(), ArcadeInGameControlVC::WHITE);
    EXPECT_EQ(arcade.layer->updates.length(), 0);
    EXPECT_EQ(arcade.rig.plays(SoundList::LOST_LIFE), before + 1) << "a gained life plays the sound too";

    // Paused, the list does not run and the red stays.
    arcade.menu().lifeCount(2);
    EXPECT_EQ(text.text(), "2x");
    EXPECT_TRUE(text.visible());
    arcade.menu().pause();
    arcade.frames(40);
    EXPECT_EQ(text.color(), ArcadeInGameControlVC::RED);
    arcade.menu().resume();
    arcade.menu().lifeCount(1);
    EXPECT_FALSE(text.visible());
    EXPECT_TRUE(arcade.hud().lifeIcon->visible());
}

// The potions collected in the arcade are its own: whatever is collected or spent, the
// stock the story plays with stays as it was, also in the save that game over makes.
TEST(ArcadeHud, PotionsAreTheGamesOwnAndNeverWrittenToTheAccount) {
    ArcadeRig arcade;
    arcade.account().beePotionAmount = 3;
    arcade.account().flyPotionAmount = 2;
    arcade.open();
    ArcadeInGameControlVC& hud = arcade.hud();
    EXPECT_EQ(hud.numPotionBee, 0) << "the account's stock is not the arcade's";

    EXPECT_FALSE(arcade.menu().removePotion(Bonus::BONUS_POTION_BEE));
    EXPECT_EQ(hud.numPotionBee, 0);
    arcade.menu().addPotion(Bonus::BONUS_POTION_FLY);
    EXPECT_TRUE(hud.potionFlyIcon->visible());
    EXPECT_EQ(hud.potionFlyIcon->x(), 25);
    for (int i = 0; i < 10; ++i) arcade.menu().addPotion(Bonus::BONUS_POTION_BEE);
    EXPECT_EQ(hud.numPotionBee, 9);
    EXPECT_EQ(hud.potionBeeIcon->x(), hud.potionFlyIcon->x() + hud.potionFlyIcon->width() + 5);
    EXPECT_TRUE(hud.potionBeeLabel->visible());
    EXPECT_EQ(hud.potionBeeLabel->text(), "9");
    EXPECT_EQ(hud.potionBeeLabel->x(), hud.potionBeeIcon->x() - 4);
    EXPECT_FALSE(hud.potionFlyLabel->visible());

    EXPECT_TRUE(arcade.menu().removePotion(Bonus::BONUS_POTION_FLY));
    EXPECT_FALSE(hud.potionFlyIcon->visible());
    EXPECT_FALSE(arcade.menu().removePotion(Bonus::BONUS_POTION_FLY));
    EXPECT_FALSE(arcade.menu().removePotion("onelife"));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(arcade.menu().removePotion(Bonus::BONUS_POTION_BEE));
    EXPECT_FALSE(hud.potionBeeLabel->visible()) << "one left: the icon alone";
    EXPECT_TRUE(hud.potionBeeIcon->visible());

    arcade.menu().lifeCount(0);
    EXPECT_EQ(arcade.account().beePotionAmount, 3);
    EXPECT_EQ(arcade.account().flyPotionAmount, 2);
}

}  // namespace
}  // namespace arcadescreentest
