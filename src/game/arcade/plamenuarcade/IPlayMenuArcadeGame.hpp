#pragma once

// What the state engine asks of the arcade HUD: "pause" hands the whole pause to it.
class IPlayMenuArcadeGame {
public:
    virtual ~IPlayMenuArcadeGame() = default;

    virtual void pause() = 0;
};
