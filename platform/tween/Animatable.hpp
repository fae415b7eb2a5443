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
    // Leaves the juggler that holds it (its slot is blanked; safe during a tick).
    void removeFromJuggler();
    // Called once the juggler holds it.
    virtual void addedToJuggler() {}

private:
    friend class Juggler;
    Juggler* juggler_ = nullptr;
};

}  // namespace tween
