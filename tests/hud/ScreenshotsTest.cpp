// Pictures of the HUD and of each panel mode, for a person to look at: run with
// --gtest_also_run_disabled_tests; they are written to the build folder as hud-*.png.
#include <gtest/gtest.h>

#include <SDL.h>

#include "KLG.hpp"
#include "data/account/AccountDataVO.hpp"
#include "game/levels/levela/LevelAAssetsGroup.hpp"
#include "game/levels/levela/part1/LevelAPartA.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

void picture(HudRig& hud, const std::string& name) {
    auto renderer = render::SdlRenderer::offscreen(int(hud.rig.stage->stageWidth()), int(hud.rig.stage->stageHeight()));
    renderer->beginFrame(0x3A6E4A);  // a pond green where the part would be
    hud.rig.stage->paint(*renderer);
    std::string error;
    EXPECT_TRUE(renderer->screenshot(std::string(QB_BUILD_DIR) + "/hud-" + name + ".png", &error)) << error;
    renderer->endFrame();
}

TEST(HudPictures, DISABLED_EachMode) {
    SDL_Init(0);
    struct Shot {
        std::string name;
        std::string mode;
        int frames;
    } shots[] = {{"play", PlayMenuState::PLAY, 0},
                 {"pause", PlayMenuState::PAUSE, 2},
                 {"completed-growing", PlayMenuState::PART_COMPLETED, 12},
                 {"completed", PlayMenuState::PART_COMPLETED, 40},
                 {"failed", PlayMenuState::PART_FAILED, 2}};
    for (const Shot& shot : shots) {
        HudRig hud;
        hud.account().beePotionAmount = 2;
        hud.account().flyPotionAmount = 1;
        hud.open({.duration = 60});
        hud.menu().score(1234);
        hud.frames(60 * 52);
        if (shot.mode != PlayMenuState::PLAY) hud.menu().setMode(shot.mode);
        hud.frames(shot.frames);
        picture(hud, shot.name);
    }
    {
        HudRig hud(1);
        hud.loadTutorialPicture();
        hud.open();
        hud.frame();
        picture(hud, "tutorial");
    }

    // Part A1 of the game under its HUD, twenty seconds in.
    HudRig hud;
    bool loaded = false;
    KLG::assetMan()->loadGroup(std::make_shared<LevelAAssetsGroup>(), [&](const auto&) { loaded = true; });
    for (int i = 0; i < 120 && !loaded; ++i) hud.frame();
    ASSERT_TRUE(loaded);
    hud.account().beePotionAmount = 1;
    hud.openThrough(0, 0);
    hud.show(std::make_shared<levela::part1::LevelAPartA>());
    hud.frames(60 * 20);
    hud.menu().score(hud.menu().score() + 320);
    picture(hud, "partA1");
}

}  // namespace
}  // namespace hudtest
