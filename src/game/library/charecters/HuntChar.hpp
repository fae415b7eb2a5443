#pragma once
#include <memory>
#include <string>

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

private:
    int mark_ = 0;
};
