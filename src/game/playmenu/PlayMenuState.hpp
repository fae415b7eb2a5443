#pragma once
#include <string>

// Play-menu states and modes; all but PLAY are also application states.
class PlayMenuState {
public:
    inline static const std::string PLAY = "play";
    inline static const std::string PAUSE = "pause";
    inline static const std::string RESUME = "resm";
    // Carries the OpenGameParamVO of the part to play again.
    inline static const std::string RESTART_GAME = "restrt";
    inline static const std::string RESTART_ARCADE_GAME = "restrarc";
    // Carries the OpenGameParamVO of the part completed; the part after it opens.
    inline static const std::string NEXT_GAME = "nextgm";
    inline static const std::string PART_COMPLETED = "prtcmpltd";
    inline static const std::string PART_FAILED = "prtfaild";
    inline static const std::string HIDE = "hide";
};
