#pragma once
#include <functional>
#include <memory>

#include "game/core/display/screenlayer/UpdateList.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class GameLayer;

// What every frog at the bottom of a play layer is: the body, the aiming head the layer
// turns by hand and the eating clip, built from the frog atlas; the shot and catch
// sounds; and the stupor, the `damaged` flag and the count of runs of its step in the
// layer's per-frame list that ends it. The story frog and the arcade frog derive from it
// and keep their own sting length, start hook and stand.
class FrogBase : public display::Sprite {
public:
    // The head facing straight up; a clip with fewer frames shows its last.
    static constexpr int STAND_FRAME = 15;

    // Puts the eating clip on the animation clock.
    virtual void addsToJuggler();
    // Eats from the first frame (again, when it is eating already); the head hides
    // until the meal is over.
    virtual void toEat();
    // The pose after a shot that caught nothing; each frog has its own.
    virtual void setStand() = 0;
    // Stunned for `duration` runs of its step: the count starts again, longer or
    // shorter, when a stupor begins during another; the step is in the list once.
    void makeStupor(int duration);
    // A sting: keeps `completion` (run again at the end of every later stupor until
    // another sting replaces it), then a stupor of the frog's sting length.
    void stungByBee(std::function<void()> completion = {});
    void shot();
    void coughtAfly();
    void dispose() override;

    // The aiming head: never played, its frame set by hand (clamped to its frames).
    std::shared_ptr<display::MovieClip> turnMotionMC;
    bool damaged = false;
    int attactSpeed = 60;  // the tongue's ease duration, in runs of the layer's loop

protected:
    FrogBase(std::shared_ptr<display::TextureAtlas> frogAtlas, GameLayer& partGame);

    // How long a sting stuns this frog.
    virtual int stingStupor() const = 0;
    // The end of a meal: the eating clip stopped and hidden, the head up and shown.
    virtual void eatingEnded();
    void showHeadStanding();

    std::shared_ptr<display::MovieClip> eatMotionMC;

private:
    void stuporStep();

    GameLayer* partGame;
    int t = 0;
    int damageDuration = 0;
    std::function<void()> _call;
    UpdateHandle stuporStep_;
    display::ListenerId eatEnd_ = 0;
};
