/*
 * Sets up the panel's one text field, left and top aligned, empty until caption() fills it.
 */
#include "game/screen/map/components/PropertiesPanel.hpp"

#include "sys/Config.hpp"

PropertiesPanel::PropertiesPanel() {
    title = std::make_shared<display::TextField>(250, 70, "", Config::FONTNAME, 60, 0xFFFFFF);
    title->setHAlign(display::HAlign::Left);
    title->setVAlign(display::VAlign::Top);
    addChild(title);
}
