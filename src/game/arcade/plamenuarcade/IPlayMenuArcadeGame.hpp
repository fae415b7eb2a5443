#pragma once

// What the state engine asks of the arcade HUD: "pause" hands the whole pause to it. It may
// come again while the game is paused, over: the game-over panel or the tutorial, where it
// changes nothing.
class IPlayMenuArcadeGame {
public:
    virtual ~IPlayMenuArcadeGame() = default;

    virtual void pause() = 0;
};
