#pragma once
#include <string>

// Game states handled by the state engine.
class GameStates {
public:
    inline static const std::string PLAY_ARCADE = "pyarcade";
    // Carries the OpenGameParamVO of the part to open.
    inline static const std::string OPEN_GAME = "pngame";
    inline static const std::string CONTROL_PAUSE = "pause";
    inline static const std::string SAVE_GAME = "savegame";
};
