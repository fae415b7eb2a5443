#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/tween/Juggler.hpp"

namespace display {

// The root of the displayed tree, in screen pixels. It owns the animation clock and
// turns pointer input into touch events. Make it with std::make_shared.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height);

    std::string_view className() const override { return "Stage"; }

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);

    tween::Juggler& juggler() { return juggler_; }

    // One frame of game time: advances the juggler, then dispatches "enterFrame"
    // (data: the seconds, a double) to every listening object on the stage, in display
    // order, over a snapshot taken before the first call; an object that has left the
    // stage or been disposed meanwhile is skipped.
    void advanceTime(double seconds);

    // A pointer event in screen pixels. "began" finds the target (the topmost visible,
    // touchable object under the point, else the stage itself); "moved" and "ended" go
    // to that same target until the pointer's "ended" (while something still holds it).
    // Moves and ends of a pointer that never began are ignored; a pointer that begins
    // again before it ended first ends where it was last seen.
    void processTouch(int pointerId, TouchPhase phase, double x, double y);
    // Ends the pointer's touch where it was last seen; nothing when it has none.
    void endTouch(int pointerId);

    // Draws the tree in draw order onto the painter.
    void paint(Painter& painter) const;

    DisplayObject* hitTest(const Point& local) override;

private:
    struct ActiveTouch {
        // Weak: the stage may be the target itself, and a target let go by everyone
        // else has nobody left to tell.
        std::weak_ptr<DisplayObject> target;
        double x;
        double y;
    };
    void collectFrameListeners(DisplayObject& object);

    double width_;
    double height_;
    tween::Juggler juggler_;
    std::unordered_map<int, ActiveTouch> touches_;
    std::vector<std::shared_ptr<DisplayObject>> frameListeners_;  // reused each frame
};

}  // namespace display
