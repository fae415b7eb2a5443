#pragma once
#include <memory>
#include <string>

#include "data/map/model/UserLevelPartDataVO.hpp"

// What the state engine asks of the story play menu: its mode (a PlayMenuState value;
// "play" and "resm" allow a pause), whether its first-play tutorial is up (which holds the
// part paused, so a pause then only pauses the sounds), the change of mode, the part's
// progress record and the running score.
class IPlayGameMenuClassic {
public:
    virtual ~IPlayGameMenuClassic() = default;

    virtual const std::string& getMode() const = 0;
    virtual void setMode(const std::string& mode) = 0;
    virtual bool tutorialShown() const = 0;
    // The part's record in the progress tree; null when the tree has none for the part.
    virtual std::shared_ptr<UserLevelPartDataVO> getUserPartData() const = 0;
    virtual int getScore() const = 0;
};
