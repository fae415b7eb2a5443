#pragma once

// What every arcade character answers beyond the story's character base: told at a
// stage's end to leave the scene. A character with a life cycle leaves at once when it is
// asleep; otherwise it is marked and leaves at its next death instead of sleeping again.
class ArcadeChar {
public:
    virtual ~ArcadeChar() = default;

    virtual void goAndRemove() {}

    bool dieAfterDead = false;  // set at a stage's end: the next death takes it off the scene

protected:
    // The family's answer to goAndRemove: marked, and taken off the scene now when asleep.
    void leaveAfterThisLife(bool asleep) {
        dieAfterDead = true;
        if (asleep) removeAndKill();
    }
    // Out of the per-frame list, out of its list on the layer, out of the holder with
    // disposal, in that order, so that the lists are short already when the holder tells
    // the layer that a character left.
    virtual void removeAndKill() = 0;
};
