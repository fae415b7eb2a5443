#pragma once
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/TextureAtlas.hpp"

// The main menu's dragonfly: a looping 15-fps clip that wanders between random points of
// a box, steering its heading toward each and turning faster the nearer it gets. It
// moves `speed` units a frame, so its speed follows the frame rate.
class AnimatedDragonFly : public display::MovieClip {
public:
    AnimatedDragonFly();

    std::string_view className() const override { return "AnimatedDragonFly"; }

    // Joins the animation clock of the stage it is on, draws a first target and starts
    // moving and flapping.
    void play();
    // Stops the frames and the moving.
    void stop();
    void dispose() override;

    display::Point target;
    double toRotation = 0;
    double speed = 0;
    double frotation = 0;
    double beginX = 200;
    double beginY = 200;
    double endX = 300;
    double endY = 300;
    std::shared_ptr<display::TextureAtlas> textureAtlas;

    // A drawn target closer than this is drawn again.
    static constexpr double kMinTargetDistance = 60;

private:
    AnimatedDragonFly(std::shared_ptr<display::TextureAtlas> atlas);
    static std::vector<std::shared_ptr<display::Texture>> framesOf(const display::TextureAtlas* atlas);
    void drawTarget();
    double distanceTo(const display::Point& p) const;
    void update();
    void removeStep();

    display::ListenerId frameListener_ = 0;
};
