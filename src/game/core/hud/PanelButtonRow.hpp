#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

// The button row of a play panel (the story's and the arcade's): its buttons laid out per
// mode from left to right, kGap pixels apart, the row centred on its own axis (its pivot at
// half its width). It listens once, on the row, to the buttons' "triggered" events and
// tells them apart by their names. A tap plays the tap sound, then the button's action.
// Only the first tap after the row is shown acts: the states an action sends may rebuild
// the whole play screen or start a load, and a second tap must not do that again.
class PanelButtonRow : public display::Sprite {
public:
    static constexpr double kGap = 30;

    // Moves every button to (0, 0) and hides it, then shows the buttons of that mode from
    // left to right (none for a mode without a row), centres the row on its axis, shows it
    // and lets the next tap act. Returns the row's width: the right edge of its last
    // button, 0 for an empty row.
    double show(const std::string& mode);
    void dispose() override;

protected:
    PanelButtonRow();

    // A hidden button of that picture and name, added to the row; a tap on it runs action.
    std::shared_ptr<display::Button> addButton(std::shared_ptr<display::Texture> picture, const std::string& name,
                                               std::function<void()> action);
    // The buttons, by name, that `mode` shows, left to right.
    void addRow(const std::string& mode, std::vector<std::string> names);

private:
    void onTriggered(display::Event& event);

    std::vector<std::shared_ptr<display::Button>> buttons_;
    std::unordered_map<std::string, std::function<void()>> actions_;
    std::unordered_map<std::string, std::vector<std::string>> rows_;
    bool acted_ = false;
    display::ListenerId triggeredListener_ = 0;
};
