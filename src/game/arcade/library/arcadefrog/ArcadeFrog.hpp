#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/core/display/screenlayer/UpdateList.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class GameLayer;

// The frog at the bottom of the arcade scene: the body, the head the layer turns by hand
// toward each tap, and the eating clip. It croaks at a shot, smacks at a catch, and keeps
// the stupor (the `damaged` flag, counted in passes of the layer's per-frame list) during
// which the layer refuses taps. It is not a member of the character holder.
class ArcadeFrog : public display::Sprite {
public:
    ArcadeFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, GameLayer& partGame);

    std::string_view className() const override { return "ArcadeFrog"; }

    // The head facing straight up.
    static constexpr int STAND_FRAME = 15;
    // A sting stuns for this many passes (the flag clears on the second pass after).
    static constexpr int STING_STUPOR = 50;

    // Puts the eating clip on the animation clock; the frog stands.
    void addsToJuggler();
    void shot();
    void coughtAfly();
    // Eats from the first frame; the head hides until the meal is over.
    void toEat();
    // Stands: the meal (if any) is cut short and the head faces up.
    void setStand();
    // Stunned for `duration` passes; a stupor begun during another counts again.
    void makeStupor(int duration);
    // A sting: a stupor of 50 passes, then `onComplete` (kept, and run again at the end
    // of every later stupor until another sting replaces it).
    void stungByBee(std::function<void()> onComplete = {});
    void dispose() override;

    // The aiming head: never played, its frame set by hand (clamped to its frames).
    std::shared_ptr<display::MovieClip> turnMotionMC;
    bool damaged = false;
    int attactSpeed = 60;  // the tongue's ease duration, in passes
    std::string liveMode;  // "stand" or "feeding"

private:
    void stuporStep();
    void eatingEnded();

    std::shared_ptr<display::MovieClip> eatMotionMC;
    GameLayer* partGame;
    int t = 0;
    int damageDuration = 0;
    std::function<void()> _call;
    UpdateHandle stuporStep_;
    display::ListenerId eatEnd_ = 0;
};
