#pragma once
// A story play screen over a stand-in part, on the game's own start-up with a recording
// state machine: what the play menu, its HUD and its panel send is journalled, and the
// state engine's calls (setMode) are made by the test.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "game/playmenu/comonents/PausePanelVC.hpp"
#include "tests/menus/MenuRig.hpp"

class MapProxy;
class PlayingSoundItem;
struct AccountDataVO;

namespace hudtest {

// A part that only counts its pauses and resumes.
class StandInPart : public CGameScreenLevelLayer {
public:
    StandInPart(const std::string& name, int levelNumber, int partNumber, int duration);
    std::string_view className() const override { return "StandInPart"; }
    void pause() override;
    void resume() override;

    bool paused = false;
    int pauses = 0;
    int resumes = 0;
    bool startedOnStage = false;  // on the stage before the play menu opened anything
};

struct StandInRecord {
    std::string name = "partA1";
    int levelNumber = 0;
    int partNumber = 0;
    int duration = 60;
    bool recorded = true;  // the progress tree holds the part (opened when it does not yet)
};

class HudRig {
public:
    // `firstTuto`: the account's tutorial flag when the screen is built.
    explicit HudRig(int firstTuto = 0, int screenWidth = 1136, int screenHeight = 768);
    ~HudRig();

    // Builds the part's screen as the state engine does and puts it on the stage.
    void open(const StandInRecord& record = {});
    // The same for a part of the game (its record in the progress tree already).
    void show(std::shared_ptr<CGameScreenLevelLayer> layer);

    // Opens every part of the progress tree up to this one, in order.
    void openThrough(int levelNumber, int partNumber);

    // One frame; plays started in it are counted.
    void frame();
    void frames(int n);
    // One second of the clock.
    void second() { frames(60); }

    // Plays of the url started since the rig was made.
    int started(const std::string& url) const;
    // States sent since the rig was made, in order.
    const std::vector<std::string>& states() const { return rig.states->states; }
    int sent(const std::string& state) const { return rig.states->count(state); }
    void tap(const display::DisplayObject& object) { rig.tap(object); }
    void pressBack();
    // The first tutorial's picture, loaded as a chapter load brings it.
    void loadTutorialPicture();

    PlayGameMenuClassic& menu() const { return *screen->interfaceLayer; }
    InGameControlVC& hud() const { return *screen->interfaceLayer->playControl; }
    PausePanelVC& panel() const { return *screen->interfaceLayer->panel(); }
    AccountDataVO& account() const;
    MapProxy& map() const;

    menustest::MenuRig rig;
    std::shared_ptr<StandInPart> part;
    std::shared_ptr<ClassicGameScreen> screen;

private:
    std::vector<std::shared_ptr<PlayingSoundItem>> seen_;
    std::map<std::string, int> started_;
};

}  // namespace hudtest
