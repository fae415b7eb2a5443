/*
 * Makes all four buttons once, then lists them by key in three rows, one for each mode that the
 * inherited show() can be asked for. The key given to addButton is what addRow refers to, so the
 * buttons come first.
 */
#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"

#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"

PausePanelControlsVC::PausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                           const OpenGameParamVO& part) {
    resumeButton = addButton(mainAtlas->getTexture("playOrResumeBtn"), RESUME,
                             [] { sendState(PlayMenuState::RESUME); });
    // The part is captured by value, because the tap comes long after the constructor's reference
    // may have ended.
    repeatButton = addButton(mainAtlas->getTexture("repeatBtn"), REPEAT,
                             [part] { sendState(PlayMenuState::RESTART_GAME, part); });
    nextGameButton = addButton(mainAtlas->getTexture("nextLevelBtn"), NEXT, [part] {
        sendState(PlayMenuState::HIDE);
        sendState(PlayMenuState::NEXT_GAME, part);
    });
    quitButton = addButton(mainAtlas->getTexture("quitGameBtn"), QUIT, [] {
        sendState(PlayMenuState::HIDE);
        sendState(ApplicationStates::OPEN_MAINMENU);
    });
    addRow(PlayMenuState::PAUSE, {QUIT, REPEAT, RESUME});
    addRow(PlayMenuState::PART_COMPLETED, {QUIT, REPEAT, NEXT});
    addRow(PlayMenuState::PART_FAILED, {QUIT, REPEAT});
}
