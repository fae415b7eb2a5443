/*
 * Creates three buttons and groups them by name into one row per panel mode, so both rows share
 * the same quit and repeat buttons. Resuming calls the game directly; restarting and leaving send
 * a state instead.
 */
#include "game/arcade/plamenuarcade/comonents/pausepanel/ArcadePausePanelControlsVC.hpp"

#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"

ArcadePausePanelControlsVC::ArcadePausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                                       PlayMenuArcadeGame* playMenu_)
    : playMenu(playMenu_) {
    resumeButton = addButton(mainAtlas->getTexture("playOrResumeBtn"), RESUME, [this] { playMenu->resume(); });
    repeatButton = addButton(mainAtlas->getTexture("repeatBtn"), REPEAT,
                             [] { sendState(PlayMenuState::RESTART_ARCADE_GAME); });
    quitButton = addButton(mainAtlas->getTexture("quitGameBtn"), QUIT, [this] {
        // The game is hidden before the state that opens the main menu is sent.
        playMenu->hide();
        sendState(ApplicationStates::OPEN_MAINMENU);
    });
    // "pause" and, at game over, "prtcmpltd".
    addRow(PlayMenuState::PAUSE, {QUIT, REPEAT, RESUME});
    addRow(PlayMenuState::PART_COMPLETED, {QUIT, REPEAT});
    // Stays hidden after construction; the panel calls show() with a mode.
    setVisible(false);
}
