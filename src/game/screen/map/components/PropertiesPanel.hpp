#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

// The panel at the top left of the map that names the chapter shown (and a chosen part).
class PropertiesPanel : public display::Sprite {
public:
    PropertiesPanel();

    std::string_view className() const override { return "PropertiesPanel"; }

    void caption(std::string value) { title->setText(std::move(value)); }

    std::shared_ptr<display::TextField> title;
};
