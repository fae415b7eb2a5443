#pragma once
#include "core/display/FittedArea.hpp"
#include "platform/display/Sprite.hpp"

// The bottom layer of a menu screen: what it holds is fitted to the screen as one.
class ScreenBaseLayer : public display::Sprite, public FittedArea {
public:
    std::string_view className() const override { return "ScreenBaseLayer"; }
};
