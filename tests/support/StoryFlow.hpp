// A story part opened under the game's own state engine as the map's part button opens it,
// played until its time is up with the score held at a value through the last seconds, and
// left by the completed panel's "next".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/playmenu/comonents/PausePanelVC.hpp"
#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tests/menus/MenuRig.hpp"

namespace storyflow {

inline ClassicGameScreen* shown() {
    return dynamic_cast<ClassicGameScreen*>(ApplicationRoot::instance()->currentGameScreen.get());
}

// The part of that name is on the stage.
inline bool showing(const std::string& partName) {
    const ClassicGameScreen* screen = shown();
    return screen && screen->stage() && screen->getLevelLayer()->gameData &&
           screen->getLevelLayer()->gameData->name == partName;
}

// Every part of the earlier chapters and the chapter's parts up to `partNumber` open (as the
// progress opens them, in order), that part opened as the map opens it, shown once its
// chapter has loaded (no tutorial).
inline void openPart(menustest::MenuRig& rig, int levelNumber, int partNumber) {
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstTuto = 0;
    auto map = KLG::getProxy<MapProxy>(MapProxy::NAME);
    for (int level = 0; level < levelNumber; ++level)
        for (int part = 0; part < GameGenerators::partCount(level); ++part) map->openNewPart(level, part);
    for (int part = 0; part <= partNumber; ++part) map->openNewPart(levelNumber, part);
    sendState("removecgma");
    sendState("rCentSonds");
    sendState(GameStates::OPEN_GAME, OpenGameParamVO{levelNumber, partNumber});
    for (int i = 0; i < 300 && !(shown() && shown()->stage()); ++i) rig.frame();
}

// Plays until the time is up with the score held at `score` through the last seconds
// (blood-sucking flies drink points all along); the HUD's mode then. The story's last part
// won leaves its play screen without a panel: the play ends there, and the HUD, held here,
// says it was still playing.
inline std::string timeUpWith(menustest::MenuRig& rig, int score) {
    const ClassicGameScreen* screen = shown();
    const std::shared_ptr<PlayGameMenuClassic> menu = screen->interfaceLayer;
    for (int frame = 0; frame < 120 * 60 && menu->getMode() == PlayMenuState::PLAY && shown() == screen; ++frame) {
        if (menu->secondsLeft() <= 2) menu->score(score);
        rig.frame();
    }
    return menu->getMode();
}

// The completed panel's "next", once its buttons have come in; frames run until the part
// of that name is shown.
inline void tapNextUntil(menustest::MenuRig& rig, const std::string& partName) {
    const auto& next = shown()->interfaceLayer->panel()->controls->nextGameButton;
    for (int i = 0; i < 180 && !next->visible(); ++i) rig.frame();
    ASSERT_TRUE(next->visible());
    rig.tap(*next);
    for (int i = 0; i < 300 && !showing(partName); ++i) rig.frame();
    ASSERT_TRUE(showing(partName));
}

}  // namespace storyflow
