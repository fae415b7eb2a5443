/*
 * Runs the clock, score and end of a story part, and turns mode changes into what the HUD and the
 * panel show. Each timer tick lowers the seconds left; at zero gameOver compares the score with
 * the goal and sends a state. It does not open the panel itself: that happens when setMode or
 * showCompleted is called on this menu. Pausing, resuming and the tutorial all stop or start the
 * same timer, and dispose detaches the menu from it.
 */
#include "game/playmenu/PlayGameMenuClassic.hpp"

#include <string_view>
#include <unordered_map>

#include "KLG.hpp"
#include "Main.hpp"
#include "api/ApiNotificationList.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/playmenu/ClassicTutorialVC.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "game/playmenu/comonents/PausePanelVC.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Platform.hpp"
#include "platform/host/Timer.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {

// The alert sounds on each tick that starts from 10 seconds or fewer left, so on the
// ticks that show 9 down to 0.
constexpr int kAlertFrom = 11;

}  // namespace

// The parameter is moved into gameLayer first, so part_ has to read the member. This relies on
// gameLayer being declared before part_ in the class, since members are initialised in declaration
// order.
PlayGameMenuClassic::PlayGameMenuClassic(std::shared_ptr<CGameScreenLevelLayer> gameLayer_)
    : gameLayer(std::move(gameLayer_)),
      mode(PlayMenuState::PLAY),
      part_{gameLayer->gameData->levelNumber, gameLayer->gameData->partNumber} {
    const CGamePartData& part = *gameLayer->gameData;
    const auto mapProxy = KLG::getProxy<MapProxy>(MapProxy::NAME);
    // Without a record bestScore_ keeps its 0, which is what the HUD and the panel then show.
    if (const auto record = mapProxy->partRecord(part_)) {
        bestScore_ = record->score;
    } else {
        console("no progress record for " + part.name + ": its play is not recorded", *this);
    }

    mainAtlasPack = KLG::assetMan()->getTextureAtlas(AssetsENUM::UITOOLS);
    playControl = std::make_shared<InGameControlVC>(mainAtlasPack);
    playControl->highScore(bestScore_);
    score(0);
    // The goal is the story map's for the part of that name: 0 for a name it lacks.
    playControl->goal(mapProxy->getLevelPartGoal(part.name));
    addChild(playControl);

    pausePanel = std::make_shared<PausePanelVC>(mainAtlasPack, part_);
    addChild(pausePanel);

    _duration = part.duration;
    playControl->time(_duration);

    // Without a Main there is no timer: startClock and stopClock then do nothing, and the time
    // does not run down by itself.
    if (Main* main = Main::instance()) {
        timer = main->platform().host.createTimer(1.0);
        tickListener_ = timer->addTimerListener([this] { onTick(); });
    }

    playControl->show();
    auto account = KLG::getProxy<AccountProxy>(AccountProxy::NAME);
    if (account->data().firstTuto == 1) {
        // Cleared at once, so that the tutorial never shows twice, also after a restart.
        account->data().firstTuto = 0;
        account->saveTutorialSetting();
        // The tutorial waits until the menu has been added to the stage, and the clock stays
        // unstarted until the resume that follows it. The listener removes itself, so adding the
        // menu again does not reopen the tutorial.
        stageListener_ = addEventListener("addedToStage", [this](display::Event&) {
            removeEventListener("addedToStage", stageListener_);
            stageListener_ = 0;
            openTutorial();
        });
    } else {
        startClock();
    }

    if (auto api = ApiManager::instance()) api->pushState(ApiNotificationList::ADMOB_HIDE_BANNER);
}

PlayGameMenuClassic::~PlayGameMenuClassic() = default;

// Keeps the stored score and the HUD label in step. The panel's caption is not touched here;
// fillCaptions copies the score when a panel is about to show.
void PlayGameMenuClassic::score(int value) {
    _score = value;
    playControl->score(value);
}

void PlayGameMenuClassic::startClock() {
    if (timer) timer->start();
}

void PlayGameMenuClassic::stopClock() {
    if (timer) timer->stop();
}

void PlayGameMenuClassic::onTick() {
    // The alert test uses the value before the decrement: the tick from 10 to 9 is the first to
    // sound, the tick from 1 to 0 the last. A part that starts with 0 seconds ends on its first
    // tick without an alert.
    const int before = _duration;
    _duration -= 1;
    if (before != 0 && before < kAlertFrom) KLG::soundMan()->playFx(SoundList::ALERT_COUNTDOWN);
    playControl->time(_duration);
    if (_duration <= 0) gameOver();
}

// A part whose goal is 0 (a part the story map does not know) is completed whatever the
// score, penalties included.
void PlayGameMenuClassic::gameOver() {
    if (timer) {
        timer->stop();
        // With the listener gone, a later startClock can no longer count down or end the part a
        // second time.
        timer->removeTimerListener(tickListener_);
        tickListener_ = 0;
    }
    const int goal = playControl->goal();
    // Reaching the goal exactly is enough: with a goal of 500, a score of 500 completes the part
    // and 499 fails it.
    sendState(_score >= goal || goal == 0 ? PlayMenuState::PART_COMPLETED : PlayMenuState::PART_FAILED);
}

// The state engine, on "resm" after the tutorial, resumes the sounds and the part, and the
// mode starts the clock and shows the HUD.
void PlayGameMenuClassic::openTutorial() {
    // The clock has not started when the constructor's path leads here, but this method is public
    // and may be called while it runs.
    stopClock();
    std::shared_ptr<display::Texture> picture = KLG::assetMan()->getTexture(AssetsENUM::TUTORIAL_FIRST);
    if (!picture) console("the tutorial picture is not loaded: the tutorial shows without it", *this);
    tutorial_.open(*this, *playControl, *gameLayer, std::make_shared<ClassicTutorialVC>(std::move(picture)),
                   [] { sendState(PlayMenuState::RESUME); });
}

// Stores the mode before running its handler, so getMode already gives the new value inside it. A
// mode without an entry in the table, such as "play", is stored and changes nothing on screen. The
// table's string_view keys point into the static PlayMenuState strings, which outlive it.
void PlayGameMenuClassic::setMode(const std::string& modeState) {
    static const std::unordered_map<std::string_view, void (PlayGameMenuClassic::*)()> modes = {
        {PlayMenuState::HIDE, &PlayGameMenuClassic::modeHide},
        {PlayMenuState::PAUSE, &PlayGameMenuClassic::modePause},
        {PlayMenuState::RESUME, &PlayGameMenuClassic::modeResume},
        {PlayMenuState::PART_COMPLETED, &PlayGameMenuClassic::modeCompleted},
        {PlayMenuState::PART_FAILED, &PlayGameMenuClassic::modeFailed},
    };
    mode = modeState;
    if (auto found = modes.find(modeState); found != modes.end()) (this->*found->second)();
}

void PlayGameMenuClassic::modeHide() { pausePanel->hide(); }

// The captions are filled before the panel is shown, as in the two end modes, so it opens with the
// current scores.
void PlayGameMenuClassic::modePause() {
    stopClock();
    playControl->hide();
    fillCaptions();
    pausePanel->show(PlayMenuState::PAUSE);
}

void PlayGameMenuClassic::modeResume() {
    startClock();
    playControl->show();
    pausePanel->hide();
}

void PlayGameMenuClassic::showCompleted(int bestScore) {
    // The score has to be stored first, because setMode leads to fillCaptions, which reads it.
    bestScore_ = bestScore;
    setMode(PlayMenuState::PART_COMPLETED);
}

// The clock is left alone here; when time ran out, gameOver has already stopped it.
void PlayGameMenuClassic::modeCompleted() {
    playControl->hide();
    fillCaptions();
    pausePanel->show(PlayMenuState::PART_COMPLETED);
}

void PlayGameMenuClassic::modeFailed() {
    playControl->hide();
    fillCaptions();
    pausePanel->show(PlayMenuState::PART_FAILED);
}

void PlayGameMenuClassic::fillCaptions() {
    // Level and part numbers count from 0 and are shown from 1: level 0, part 2 reads "1/3".
    pausePanel->captionCurrentPart->setText(std::to_string(part_.levelNumber + 1) + "/" +
                                            std::to_string(part_.partNumber + 1));
    pausePanel->captionCurrentScore->setText(std::to_string(_score));
    pausePanel->captionCurrentHightScore->setText(std::to_string(bestScore_));
}

void PlayGameMenuClassic::dispose() {
    console("dispose", *this);
    if (stageListener_) removeEventListener("addedToStage", stageListener_);
    stageListener_ = 0;
    // The tutorial was opened with references to the HUD and the part, so it is closed before the
    // HUD is removed.
    tutorial_.close();
    removeChild(playControl, true);
    removeChild(pausePanel, true);
    if (timer) {
        timer->stop();
        // The listener captures this menu and must not stay on the timer after it. Resetting the
        // pointer makes later clock calls, or a second dispose, skip the timer.
        timer->removeTimerListener(tickListener_);
        timer.reset();
    }
    display::Sprite::dispose();
}
