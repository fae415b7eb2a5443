#pragma once
#include <memory>
#include <string>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/CharacterBase.hpp"
#include "platform/display/Texture.hpp"

// Base of every story prey: the fields and operations through which the play loop and
// the dragonfly drive a prey without knowing its kind, over the cycle every character
// shares (update, born, dead, liveMode and direction come from the character base). The
// catch reads mark() and getCapturedTexture() before dead(); canCatchMe() may have
// effects (the splitting fly splits in it); a sleeping prey ignores toEscape().
class HuntChar : public CharacterBase {
public:
    std::string_view className() const override { return "HuntChar"; }

    virtual std::shared_ptr<display::Texture> getCapturedTexture() { return nullptr; }
    virtual void toEscape() {}
    virtual bool canCatchMe() { return false; }
    virtual int mark() const { return mark_; }
    virtual void mark(int value) { mark_ = value; }

    bool landable = false;
    std::string charID;
    std::string bonusName;  // the carried bonus id; empty means none

protected:
    explicit HuntChar(GameLayer& layer) : CharacterBase(layer) {}

    // The first scare of a flight: the flight sound gives way to the escape sound (none
    // when `escapeSound` is empty). A prey already escaping keeps its sounds as they are.
    // True at the first scare.
    bool firstScare(const std::string& flightSound, const std::string& escapeSound) {
        if (liveMode == LiveModes::ESCAPING) return false;
        stopSound(flightSound);
        if (!escapeSound.empty()) playFx(escapeSound, 0);
        return true;
    }
    // The end of a story prey's life: asleep, hidden, with a new wait. (An arcade prey
    // may leave the scene instead: its base answers for it.) False: it stays.
    bool sleepOrLeave() {
        fallAsleep();
        return false;
    }

private:
    int mark_ = 0;
};
