#pragma once
#include <functional>
#include <memory>

#include "game/core/display/screenlayer/UpdateList.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// The player's frog at the bottom of a story part: the body, the aiming head the part
// turns by hand and the eating clip. It keeps the stupor (the `damaged` flag and the
// frame count that ends it, stepped from the part's per-frame list), plays the shot and
// catch sounds and runs the part's start hook when the part starts. The green and the
// dark frog differ only in the atlas passed in.
class GreenFrog : public display::Sprite {
public:
    GreenFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, CGameScreenLevelLayer& part);

    std::string_view className() const override { return "GreenFrog"; }

    // The head facing straight up; a clip with fewer frames shows its last.
    static constexpr int STAND_FRAME = 15;

    // Puts the eating clip on the animation clock, then runs the part's `started`.
    void addsToJuggler();
    // Eats from the first frame (again, when it is eating already).
    void toEat();
    void setStand();
    // Stunned for `duration` frames: the count starts again, longer or shorter, when a
    // stupor begins during another; the step is in the part's list once.
    void makeStupor(int duration);
    // A sting: 200 frames, then `completion` (kept, and run again at the end of every
    // later stupor until another sting replaces it).
    void stungByBee(std::function<void()> completion = {});
    void shot();
    void coughtAfly();
    void dispose() override;

    // The aiming head: never played, its frame set by hand (clamped to its frames).
    std::shared_ptr<display::MovieClip> turnMotionMC;
    bool damaged = false;
    int attactSpeed = 60;  // the tongue's ease duration, in frames

private:
    void stuporStep();
    void eatingEnded();

    std::shared_ptr<display::MovieClip> eatMotionMC;
    CGameScreenLevelLayer* partGame;
    int t = 0;
    int damageDuration = 0;
    std::function<void()> _call;
    UpdateHandle stuporStep_;
    display::ListenerId eatEnd_ = 0;
};
