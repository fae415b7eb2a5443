/*
 * Builds the buttons once, then lays out a chosen subset of them each time show() is called.
 * Buttons, actions and rows are tied together only by name: a row lists names, and a tap finds its
 * action by the target's name. A subclass therefore adds its buttons and rows before the first
 * show().
 */
#include "game/core/hud/PanelButtonRow.hpp"

#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

PanelButtonRow::PanelButtonRow() {
    triggeredListener_ = addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
}

std::shared_ptr<display::Button> PanelButtonRow::addButton(std::shared_ptr<display::Texture> picture,
                                                           const std::string& name, std::function<void()> action) {
    auto made = std::make_shared<display::Button>(std::move(picture));
    made->setName(name);
    made->setVisible(false);
    addChild(made);
    buttons_.push_back(made);
    // Names should be unique: a second button of the same name replaces the first one's action,
    // and a row naming it shows both.
    actions_[name] = std::move(action);
    return made;
}

void PanelButtonRow::addRow(const std::string& mode, std::vector<std::string> names) {
    rows_[mode] = std::move(names);
}

double PanelButtonRow::show(const std::string& mode) {
    for (const auto& each : buttons_) {
        each->setX(0);
        each->setY(0);
        each->setVisible(false);
    }
    double width = 0;
    if (auto row = rows_.find(mode); row != rows_.end()) {
        double x = 0;
        for (const std::string& name : row->second) {
            for (const auto& button : buttons_) {
                if (button->name() != name) continue;
                button->setX(x);
                button->setVisible(true);
                // Widths of 100 and 80 put the second button at 130 and give a row width of 210,
                // so the pivot lands at 105. A name without a button is passed over and leaves no
                // gap.
                width = x + button->width();
                x = width + kGap;
            }
        }
    }
    setPivotX(width / 2);
    setVisible(true);
    acted_ = false;
    return width;
}

void PanelButtonRow::onTriggered(display::Event& event) {
    const display::DisplayObject* target = event.targetObject();
    if (!target || acted_) return;
    auto found = actions_.find(target->name());
    if (found == actions_.end()) return;
    // Set before the action runs, so that an action which calls show() again leaves the row ready
    // for a new tap. A target without an action returns earlier and does not use up the tap.
    acted_ = true;
    KLG::soundMan()->playInterface(SoundList::TAB_01);
    // The action may dispose this row: it runs from its own copy, and nothing of the row
    // is read afterwards.
    const std::function<void()> action = found->second;
    action();
}

void PanelButtonRow::dispose() {
    if (triggeredListener_) removeEventListener("triggered", triggeredListener_);
    triggeredListener_ = 0;
    removeChildren(true);
    display::Sprite::dispose();
}
