#pragma once
#include "platform/display/Sprite.hpp"

// The base of the bonus emitters: a container of the part's scene that the part steps
// once per pass of its per-frame list.
class BonusEmitter : public display::Sprite {
public:
    std::string_view className() const override { return "BonusEmitter"; }

    virtual void update() {}
};
