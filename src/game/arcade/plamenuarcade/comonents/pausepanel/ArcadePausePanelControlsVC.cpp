#include "game/arcade/plamenuarcade/comonents/pausepanel/ArcadePausePanelControlsVC.hpp"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {

using ButtonField = std::shared_ptr<display::Button> ArcadePausePanelControlsVC::*;
using Row = ArcadePausePanelControlsVC;

// The buttons of each layout, left to right.
const std::unordered_map<std::string_view, std::vector<ButtonField>>& rows() {
    static const std::unordered_map<std::string_view, std::vector<ButtonField>> table = {
        {PlayMenuState::PAUSE, {&Row::quitButton, &Row::repeatButton, &Row::resumeButton}},
        {PlayMenuState::PART_COMPLETED, {&Row::quitButton, &Row::repeatButton}},
    };
    return table;
}

// What each button does, by its name.
const std::unordered_map<std::string_view, void (*)(PlayMenuArcadeGame&)>& actions() {
    static const std::unordered_map<std::string_view, void (*)(PlayMenuArcadeGame&)> table = {
        {Row::RESUME, [](PlayMenuArcadeGame& menu) { menu.resume(); }},
        {Row::REPEAT, [](PlayMenuArcadeGame&) { sendState(PlayMenuState::RESTART_ARCADE_GAME); }},
        {Row::QUIT,
         [](PlayMenuArcadeGame& menu) {
             menu.hide();
             sendState(ApplicationStates::OPEN_MAINMENU);
         }},
    };
    return table;
}

}  // namespace

ArcadePausePanelControlsVC::ArcadePausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                                       PlayMenuArcadeGame* playMenu_)
    : playMenu(playMenu_) {
    auto button = [&](std::shared_ptr<display::Texture> picture, const std::string& name) {
        auto made = std::make_shared<display::Button>(std::move(picture));
        made->setName(name);
        made->setVisible(false);
        addChild(made);
        return made;
    };
    resumeButton = button(mainAtlas->getTexture("playOrResumeBtn"), RESUME);
    repeatButton = button(mainAtlas->getTexture("repeatBtn"), REPEAT);
    quitButton = button(mainAtlas->getTexture("quitGameBtn"), QUIT);
    triggeredListener_ = addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
    setVisible(false);
}

void ArcadePausePanelControlsVC::show(const std::string& mode) {
    for (ButtonField each : {&Row::resumeButton, &Row::repeatButton, &Row::quitButton}) {
        (this->*each)->setX(0);
        (this->*each)->setY(0);
        (this->*each)->setVisible(false);
    }
    double width = 0;
    if (auto row = rows().find(mode); row != rows().end()) {
        for (ButtonField each : row->second) {
            display::Button& button = *(this->*each);
            button.setX(width == 0 ? 0 : width + kGap);
            button.setVisible(true);
            width = button.x() + button.width();
        }
    }
    setPivotX(width / 2);
    setVisible(true);
    acted_ = false;
}

void ArcadePausePanelControlsVC::onTriggered(display::Event& event) {
    const display::DisplayObject* target = event.targetObject();
    if (!target || acted_) return;
    auto action = actions().find(target->name());
    if (action == actions().end()) return;
    acted_ = true;
    KLG::soundMan()->playInterface(SoundList::TAB_01);
    // The states sent may dispose this row: nothing of it is read afterwards.
    action->second(*playMenu);
}

void ArcadePausePanelControlsVC::dispose() {
    if (triggeredListener_) removeEventListener("triggered", triggeredListener_);
    triggeredListener_ = 0;
    removeChildren(true);
    display::Sprite::dispose();
}
