#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"

PausePanelControlsVC::PausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                           PlayGameMenuClassic* playMenu_)
    : playMenu(playMenu_) {
    resumeButton = addButton(mainAtlas->getTexture("playOrResumeBtn"), RESUME,
                             [] { sendState(PlayMenuState::RESUME); });
    repeatButton = addButton(mainAtlas->getTexture("repeatBtn"), REPEAT, [this] {
        const CGamePartData& part = *playMenu->gameLayer->gameData;
        sendState(PlayMenuState::RESTART_GAME, OpenGameParamVO{part.levelNumber, part.partNumber});
    });
    nextGameButton = addButton(mainAtlas->getTexture("nextLevelBtn"), NEXT, [] {
        sendState(PlayMenuState::HIDE);
        sendState(PlayMenuState::NEXT_GAME);
    });
    quitButton = addButton(mainAtlas->getTexture("quitGameBtn"), QUIT, [] {
        sendState(PlayMenuState::HIDE);
        sendState(ApplicationStates::OPEN_MAINMENU);
    });
    addRow(PlayMenuState::PAUSE, {QUIT, REPEAT, RESUME});
    addRow(PlayMenuState::PART_COMPLETED, {QUIT, REPEAT, NEXT});
    addRow(PlayMenuState::PART_FAILED, {QUIT, REPEAT});
}
