#pragma once
#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

// The full-screen loading panel, laid out in device pixels: the backdrop stretched over
// the whole screen (it takes every touch while shown) and the caption 50 pixels from the
// right edge and 30 from the bottom.
class LoadingPanelVC : public display::Sprite {
public:
    LoadingPanelVC();

    std::string_view className() const override { return "LoadingPanelVC"; }

private:
    std::shared_ptr<display::Image> backdrop_;
    std::shared_ptr<display::Image> caption_;
};
