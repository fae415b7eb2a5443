/*
 * Names the application-wide states as the exact strings that the state engine's handler table is
 * looked up by. SAVE_GAME has the same text as GameStates::SAVE_GAME, so the engine sees both as
 * one state.
 */
#pragma once
#include <string>

// Application states handled by the state engine.
class ApplicationStates {
public:
    inline static const std::string SAVE_GAME = "savegame";
    inline static const std::string OPEN_MAINMENU = "pnmnmn";
    inline static const std::string OPEN_ENDGAME = "pnendast";
    inline static const std::string REMOVE_CURRENT_GAMEASSETS = "removecgma";
    inline static const std::string REMOVE_CURRENT_SOUNDS = "rCentSonds";
    inline static const std::string SHOW_LOADER = "shldr";
    inline static const std::string HIDE_LOADER = "hdldrd";
    inline static const std::string OPEN_MAP = "pnmap";
    // Carries the std::shared_ptr<GameSoundsGroup> to register.
    inline static const std::string ADD_SOUND = "addSound";
};
