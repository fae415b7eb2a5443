#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

PausePanelControlsVC::PausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas,
                                           PlayGameMenuClassic* playMenu_)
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
    nextGameButton = button(mainAtlas->getTexture("nextLevelBtn"), NEXT);
    quitButton = button(mainAtlas->getTexture("quitGameBtn"), QUIT);
    triggeredListener_ = addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
}

namespace {

using ButtonField = std::shared_ptr<display::Button> PausePanelControlsVC::*;

// The buttons of each mode, left to right.
const std::unordered_map<std::string_view, std::vector<ButtonField>>& rows() {
    static const std::unordered_map<std::string_view, std::vector<ButtonField>> table = {
        {PlayMenuState::PAUSE,
         {&PausePanelControlsVC::quitButton, &PausePanelControlsVC::repeatButton, &PausePanelControlsVC::resumeButton}},
        {PlayMenuState::PART_COMPLETED,
         {&PausePanelControlsVC::quitButton, &PausePanelControlsVC::repeatButton,
          &PausePanelControlsVC::nextGameButton}},
        {PlayMenuState::PART_FAILED, {&PausePanelControlsVC::quitButton, &PausePanelControlsVC::repeatButton}},
    };
    return table;
}

// What each button sends, by its name.
const std::unordered_map<std::string_view, void (*)(const CGamePartData&)>& actions() {
    static const std::unordered_map<std::string_view, void (*)(const CGamePartData&)> table = {
        {PausePanelControlsVC::RESUME, [](const CGamePartData&) { sendState(PlayMenuState::RESUME); }},
        {PausePanelControlsVC::REPEAT,
         [](const CGamePartData& part) {
             sendState(PlayMenuState::RESTART_GAME, OpenGameParamVO{part.levelNumber, part.partNumber});
         }},
        {PausePanelControlsVC::NEXT,
         [](const CGamePartData&) {
             sendState(PlayMenuState::HIDE);
             sendState(PlayMenuState::NEXT_GAME);
         }},
        {PausePanelControlsVC::QUIT,
         [](const CGamePartData&) {
             sendState(PlayMenuState::HIDE);
             sendState(ApplicationStates::OPEN_MAINMENU);
         }},
    };
    return table;
}

}  // namespace

void PausePanelControlsVC::show(const std::string& mode) {
    for (ButtonField each : {&PausePanelControlsVC::resumeButton, &PausePanelControlsVC::repeatButton,
                             &PausePanelControlsVC::nextGameButton, &PausePanelControlsVC::quitButton}) {
        (this->*each)->setX(0);
        (this->*each)->setY(0);
        (this->*each)->setVisible(false);
    }
    realWidth = 0;
    if (auto row = rows().find(mode); row != rows().end()) {
        double x = 0;
        for (ButtonField each : row->second) {
            display::Button& button = *(this->*each);
            button.setX(x);
            button.setVisible(true);
            realWidth = x + button.width();
            x = realWidth + kGap;
        }
    }
    setPivotX(realWidth / 2);
    setVisible(true);
    acted_ = false;
}

void PausePanelControlsVC::onTriggered(display::Event& event) {
    const display::DisplayObject* target = event.targetObject();
    if (!target || acted_) return;
    auto action = actions().find(target->name());
    if (action == actions().end()) return;
    acted_ = true;
    KLG::soundMan()->playInterface(SoundList::TAB_01);
    // The states sent may dispose this row: nothing of it is read afterwards.
    action->second(*playMenu->gameLayer->gameData);
}

void PausePanelControlsVC::dispose() {
    if (triggeredListener_) removeEventListener("triggered", triggeredListener_);
    triggeredListener_ = 0;
    removeChildren(true);
    display::Sprite::dispose();
}
