#pragma once

// What a part asks of every child of its prey holder (prey, bees, split pieces,
// droppings, fruit): start and addToJugler once when the part starts (last child
// first), pause, resume (possibly twice in a row) and dispose. Members made during play
// are never started; they add and remove their own per-frame step.
class IHolderMember {
public:
    virtual ~IHolderMember() = default;

    virtual void start() = 0;
    // Puts the member's clips on the animation clock.
    virtual void addToJugler() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void dispose() = 0;
};
