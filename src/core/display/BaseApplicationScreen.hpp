#pragma once
#include <memory>
#include <string>

#include "core/display/FittedArea.hpp"
#include "core/display/IBaseApplicationScreen.hpp"
#include "core/display/ScreenBaseLayer.hpp"
#include "platform/display/Sprite.hpp"

// Base of the menu screens. A screen is made with no arguments, loads its own asset group
// behind the loading panel, dispatches ONLOADED on itself once it is built and removes its
// group when it is disposed.
class BaseApplicationScreen : public display::Sprite, public FittedArea, public IBaseApplicationScreen {
public:
    inline static const std::string ONLOADED = "onloaded";

    BaseApplicationScreen() {
        addEventListener(ONLOADED, [this](display::Event&) { announced_ = true; });
    }

    std::string_view className() const override { return "BaseApplicationScreen"; }

    // The screen has announced that it is ready. One whose group was loaded already
    // announces inside its own construction, before the root can listen.
    bool announced() const { return announced_; }

    // The screen asked for in this one's place could not be loaded: this one stays shown,
    // and takes up again what the change of screen had stopped in it.
    virtual void keptOnScreen() {}

    std::shared_ptr<ScreenBaseLayer> baseLayer;

private:
    bool announced_ = false;
};
