// Pictures of the arcade HUD, its panel in both layouts and the tutorial, for a person to
// look at: run with --gtest_also_run_disabled_tests; written to the build folder as
// arcade-*.png.
#include <gtest/gtest.h>

#include <SDL.h>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/account/AccountDataVO.hpp"
#include "game/bonus/Bonus.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/arcadescreen/ArcadeRig.hpp"

namespace arcadescreentest {
namespace {

void picture(ArcadeRig& arcade, const std::string& name) {
    auto renderer =
        render::SdlRenderer::offscreen(int(arcade.rig.stage->stageWidth()), int(arcade.rig.stage->stageHeight()));
    renderer->beginFrame(0x3A6E4A);  // a pond green where the play layer would be
    arcade.rig.stage->paint(*renderer);
    std::string error;
    EXPECT_TRUE(renderer->screenshot(std::string(QB_BUILD_DIR) + "/arcade-" + name + ".png", &error)) << error;
    renderer->endFrame();
}

TEST(ArcadePictures, DISABLED_HudPanelAndTutorial) {
    SDL_Init(0);
    for (const std::string shot : {"play", "pause", "gameover"}) {
        ArcadeRig arcade;
        arcade.account().arcadeScore = 2480;
        arcade.open();
        arcade.menu().score(3115);
        arcade.menu().lifeCount(4);
        arcade.menu().addPotion(Bonus::BONUS_POTION_FLY);
        arcade.menu().addPotion(Bonus::BONUS_POTION_BEE);
        arcade.menu().addPotion(Bonus::BONUS_POTION_BEE);
        arcade.frames(3);
        if (shot == "pause") arcade.menu().pause();
        if (shot == "gameover") arcade.menu().lifeCount(0);
        arcade.frame();
        picture(arcade, shot);
    }
    ArcadeRig arcade;
    auto group = std::make_shared<TKAssetsGroup>("aradelevel", "gamescreen");
    group->textures.emplace_back(AssetsENUM::TUTORIAL_ARCADE);
    bool loaded = false;
    KLG::assetMan()->loadGroup(group, [&](const auto&) { loaded = true; });
    for (int i = 0; i < 60 && !loaded; ++i) arcade.frame();
    ASSERT_TRUE(loaded);
    arcade.open();
    arcade.menu().openTutorial();
    arcade.frame();
    picture(arcade, "tutorial");
}

}  // namespace
}  // namespace arcadescreentest
