#pragma once
#include <string>

// What the state engine asks of the story play menu: its mode (a PlayMenuState value;
// "play" and "resm" allow a pause), whether its first-play tutorial is up (which holds the
// part paused, so a pause then only pauses the sounds), the change of mode, the running
// score, and the completed panel of a won part.
class IPlayGameMenuClassic {
public:
    virtual ~IPlayGameMenuClassic() = default;

    virtual const std::string& getMode() const = 0;
    virtual void setMode(const std::string& mode) = 0;
    virtual bool tutorialShown() const = 0;
    virtual int getScore() const = 0;
    // The part was won: mode "prtcmpltd", its panel showing the best score the win left.
    virtual void showCompleted(int bestScore) = 0;
};
