#pragma once
#include <memory>
#include <string>

#include "game/core/hud/TutorialCover.hpp"
#include "game/playmenu/IPlayGameMenuClassic.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"

namespace host {
class Timer;
}
class CGameScreenLevelLayer;
class InGameControlVC;
class PausePanelVC;

// The play menu of a story part, drawn over it: it counts the part's time down once a
// second, keeps the running score, and when time is up sends "prtcmpltd" when the score
// reached the part's goal and "prtfaild" otherwise. The state engine switches it between
// play, pause, completed and failed (setMode, showCompleted); it shows the part's best
// score as it is given, the first-play tutorial, and holds the HUD and the panel.
class PlayGameMenuClassic : public display::Sprite, public IPlayGameMenuClassic {
public:
    // Made by the state engine right after the part, whose record is complete by then.
    // The part's progress record gives the best score shown; a part without one (a
    // repaired save) plays, and nothing of it is recorded.
    explicit PlayGameMenuClassic(std::shared_ptr<CGameScreenLevelLayer> gameLayer);
    ~PlayGameMenuClassic() override;

    std::string_view className() const override { return "PlayGameMenuClassic"; }

    // The running score; it has no floor.
    int score() const { return _score; }
    void score(int value);

    void setMode(const std::string& modeState) override;
    // Holds the part and the clock under the tutorial until it is touched away.
    void openTutorial();
    // Time is up: the score against the goal.
    void gameOver();
    void dispose() override;

    const std::string& getMode() const override { return mode; }
    bool tutorialShown() const override { return tutorial_.isOpen(); }
    int getScore() const override { return _score; }
    void showCompleted(int bestScore) override;

    // The part played, as the map and the progress name it.
    const OpenGameParamVO& part() const { return part_; }

    int secondsLeft() const { return _duration; }
    const std::shared_ptr<PausePanelVC>& panel() const { return pausePanel; }

    std::shared_ptr<CGameScreenLevelLayer> gameLayer;
    std::shared_ptr<InGameControlVC> playControl;
    std::string mode;

private:
    void onTick();
    void stopClock();
    void startClock();
    void fillCaptions();

    void modeHide();
    void modePause();
    void modeResume();
    void modeCompleted();
    void modeFailed();

    OpenGameParamVO part_;
    int bestScore_ = 0;
    int _duration = 0;
    std::shared_ptr<host::Timer> timer;
    int tickListener_ = 0;
    int _score = 0;
    std::shared_ptr<display::TextureAtlas> mainAtlasPack;
    std::shared_ptr<PausePanelVC> pausePanel;
    TutorialCover tutorial_;
    display::ListenerId stageListener_ = 0;
};
