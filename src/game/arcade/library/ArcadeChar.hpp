#pragma once

// What every arcade character answers beyond the story's character base: told at a
// stage's end to leave the scene (at once when asleep, after its current life otherwise).
class ArcadeChar {
public:
    virtual ~ArcadeChar() = default;

    virtual void goAndRemove() {}
};
