#pragma once
#include <unordered_map>

#include "platform/display/Stage.hpp"
#include "platform/display/TouchPhase.hpp"

namespace ads {
class AdNetwork;
}

namespace host {

class Host;

// Hands the player's input to the advert overlay first, then to the game: a touch that
// begins on an advert placeholder stays with the overlay until it ends and never reaches
// the game; a shown full-screen advert takes BACK before the game's key listeners.
class InputRouter {
public:
    // `overlay` is the stage the advert overlay is drawn on, above `game`.
    InputRouter(Host& host, ads::AdNetwork& ads, display::Stage& game, display::Stage& overlay);

    void touch(int pointerId, display::TouchPhase phase, double x, double y);
    void back();

private:
    Host& host_;
    ads::AdNetwork& ads_;
    display::Stage& game_;
    display::Stage& overlay_;
    std::unordered_map<int, display::Stage*> owners_;  // pointer → the stage its touch began on
};

}  // namespace host
