#pragma once
// The arcade's menu layer over a stand-in play layer, on the game's own start-up with a
// recording state machine: what the menu, its HUD and its panel send is journalled.
#include <memory>
#include <string>

#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"
#include "game/arcade/plamenuarcade/comonents/ArcadeInGameControlVC.hpp"
#include "game/arcade/plamenuarcade/comonents/ArcadePausePanelVC.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "tests/menus/MenuRig.hpp"

struct AccountDataVO;

namespace arcadescreentest {

// A play layer that counts its pauses and resumes and runs its per-frame list each frame
// while it is not paused, as the arcade's loop does.
class StandInLayer : public GameLayer {
public:
    StandInLayer();
    std::string_view className() const override { return "StandInLayer"; }
    void pause() override;
    void resume() override;

    bool paused = false;
    int pauses = 0;
    int resumes = 0;
};

class ArcadeRig {
public:
    explicit ArcadeRig(int screenWidth = 1136, int screenHeight = 768);
    ~ArcadeRig();

    // A new menu layer over a new stand-in layer, on the stage.
    void open();
    void frame();
    void frames(int n);
    void pressBack();
    int sent(const std::string& state) const { return rig.states->count(state); }
    AccountDataVO& account() const;
    const display::Button& button(const std::string& name) const;

    PlayMenuArcadeGame& menu() const { return *menu_; }
    ArcadeInGameControlVC& hud() const { return *menu_->playControl; }
    ArcadePausePanelVC& panel() const { return *menu_->panel(); }

    menustest::MenuRig rig;
    std::shared_ptr<StandInLayer> layer;
    std::shared_ptr<display::Sprite> screen;  // the layer, then the menu above it

private:
    std::shared_ptr<PlayMenuArcadeGame> menu_;
};

}  // namespace arcadescreentest
