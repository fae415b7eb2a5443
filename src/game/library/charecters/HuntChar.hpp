#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

// Base of every story prey: the fields and operations through which the play loop and
// the dragonfly drive a prey without knowing its kind. The catch reads mark() and
// getCapturedTexture() before dead(); canCatchMe() may have effects (the splitting fly
// splits in it); a sleeping prey ignores toEscape().
class HuntChar : public display::Sprite {
public:
    std::string_view className() const override { return "HuntChar"; }

    virtual void update() {}
    virtual void dead() {}
    virtual std::shared_ptr<display::Texture> getCapturedTexture() { return nullptr; }
    virtual void born() {}
    virtual void toEscape() {}
    virtual bool canCatchMe() { return false; }
    virtual int mark() const { return mark_; }
    virtual void mark(int value) { mark_ = value; }

    bool landable = false;
    std::string charID;
    std::string liveMode;   // a LiveModes id; empty until the prey's first mode
    std::string direction;  // "right" or "left"
    std::string bonusName;  // the carried bonus id; empty means none

private:
    int mark_ = 0;
};
