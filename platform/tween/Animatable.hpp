#pragma once

namespace tween {

class Juggler;

// Something the animation clock advances: clips, tweens, delayed calls.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;

    // The juggler that holds this object, or null.
    Juggler* juggler() const { return juggler_; }

protected:
    // Time summed frame by frame falls just short of whole numbers (sixty steps of 1/60
    // make 0.9999999999999999): within a nanosecond of the end counts as the end, so that
    // a run of a whole number of frames ends on its last frame, not one frame later.
    static bool reached(double elapsed, double end) { return elapsed >= end - 1e-9; }
    // Leaves the juggler that holds it (its slot is blanked; safe during a tick).
    void removeFromJuggler();
    // Called once the juggler holds it.
    virtual void addedToJuggler() {}

private:
    friend class Juggler;
    Juggler* juggler_ = nullptr;
};

}  // namespace tween
