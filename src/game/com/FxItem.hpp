#pragma once
#include "platform/display/Sprite.hpp"

// A short-lived picture of the effects layer, stepped once per pass of the play layer's
// per-frame list while it lives.
class FxItem : public display::Sprite {
public:
    std::string_view className() const override { return "FxItem"; }

    virtual void update() {}

protected:
    // Which part of its life a step of a growing, holding and fading effect was.
    enum class Step { Grow, Hold, Fade, Gone };

    // One step of the life every mark shares: grow from half size by 0.1 while both
    // scales are below 1, then hold for `duration` steps (counting it down to −1), then
    // fade by 0.2 and leave (removed and disposed) once the alpha is below 0.1. Scales
    // and alpha are 64-bit, so the growth takes six steps and ends at 1.1.
    Step lifeStep(int& duration);
};
