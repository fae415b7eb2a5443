/*
 * Keeps the arcade's score, lives and phase, and carries their changes to the HUD, the panel, the
 * play layer and the account. The phase guards the moves between states: a pause or the tutorial
 * starts only from Playing, resume() leads back from those two, and Over has no way out. The
 * setters for score and lives can end the game in the middle of a pass and may be called again
 * after that.
 */
#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"

#include <stdexcept>

#include "KLG.hpp"
#include "api/ApiNotificationList.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/SoundList.hpp"
#include "game/arcade/plamenuarcade/ArcadeTutorialVC.hpp"
#include "game/arcade/plamenuarcade/comonents/ArcadeInGameControlVC.hpp"
#include "game/arcade/plamenuarcade/comonents/ArcadePausePanelVC.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {

// Without an ApiManager the request is dropped silently.
void pushAds(const std::string& state, const std::any& params = {}) {
    if (auto api = ApiManager::instance()) api->pushState(state, params);
}

}  // namespace

PlayMenuArcadeGame::PlayMenuArcadeGame(std::shared_ptr<GameLayer> gameLayer_)
    : gameLayer(std::move(gameLayer_)), accountProxy(KLG::getProxy<AccountProxy>(AccountProxy::NAME)) {
    // Tests the member, because the parameter has already been moved from.
    if (!gameLayer) throw std::invalid_argument("the arcade menu needs its play layer");
    mainAtlasPack = KLG::assetMan()->getTextureAtlas(AssetsENUM::UITOOLS);
    playControl = std::make_shared<ArcadeInGameControlVC>(mainAtlasPack, this);
    playControl->highScore(accountProxy->data().arcadeScore);
    playControl->score(0);
    // Goes straight to the HUD: the lifeCount() setter would also play the lost-life sound.
    playControl->lifeCount(_lifeCount);
    addChild(playControl);
    pausePanel = std::make_shared<ArcadePausePanelVC>(mainAtlasPack, this);
    addChild(pausePanel);

    // The banner shows at the bottom left in one game in four.
    if (Math2::randomIntRange(0, 3) == 1) {
        pushAds(ApiNotificationList::ADMOB_SHOW_BANNER, std::string("bottomleft"));
    } else {
        pushAds(ApiNotificationList::ADMOB_HIDE_BANNER);
    }
}

PlayMenuArcadeGame::~PlayMenuArcadeGame() = default;

// Once the game is over the rest of its last pass still shows (a drain, a later loss);
// the game over itself comes once.
void PlayMenuArcadeGame::score(int value) {
    _score = value;
    playControl->score(value);
    // Lifts only the best on show. With a saved best of 300, a score of 320 shows 320 while the
    // account keeps 300 until a pause or the game over.
    if (playControl->score() > playControl->highScore()) playControl->highScore(playControl->score());
    // 2147483627 still plays on; 2147483628 ends the game.
    if (_score > kScoreLimit) gameOver();
}

void PlayMenuArcadeGame::lifeCount(int value) {
    // Also on a gained life.
    KLG::soundMan()->playFx(SoundList::LOST_LIFE);
    _lifeCount = value;
    playControl->lifeCount(value);
    if (_lifeCount <= 0) gameOver();
}

void PlayMenuArcadeGame::addPotion(const std::string& id) { playControl->addPotion(id); }

bool PlayMenuArcadeGame::removePotion(const std::string& id) { return playControl->removePotion(id); }

// The sounds go on behind the game-over panel; the account is saved whether or not the
// best score rose.
void PlayMenuArcadeGame::gameOver() {
    // Score and lives can both end the game in one pass. The phase is set before anything else, so
    // the second call does nothing.
    if (phase_ == Phase::Over) return;
    phase_ = Phase::Over;
    gameLayer->pause();
    playControl->hide();
    AccountDataVO& account = accountProxy->data();
    if (_score > account.arcadeScore) {
        pushAds(ApiNotificationList::ADD_SCORE_ARCADE, _score);
        account.arcadeScore = _score;
    }
    // Read after the account was raised, so a new best already appears here.
    pausePanel->captionCurrentHightScore->setText(std::to_string(account.arcadeScore));
    pausePanel->captionCurrentScore->setText(std::to_string(_score));
    pausePanel->show(PlayMenuState::PART_COMPLETED);
    sendState(ApplicationStates::SAVE_GAME);
}

void PlayMenuArcadeGame::pause() {
    if (phase_ != Phase::Playing) return;
    phase_ = Phase::Paused;
    gameLayer->pause();
    pushAds(ApiNotificationList::ADD_SCORE_ARCADE, _score);
    playControl->hide();
    KLG::soundMan()->pauseAllSounds();
    pausePanel->captionCurrentScore->setText(std::to_string(_score));
    // Taken from the HUD, because the account is raised only further down. With a saved best of
    // 300 and a score of 320, both captions read 320.
    pausePanel->captionCurrentHightScore->setText(std::to_string(playControl->highScore()));
    pausePanel->show(PlayMenuState::PAUSE);
    AccountDataVO& account = accountProxy->data();
    if (_score > account.arcadeScore) {
        account.arcadeScore = _score;
        pushAds(ApiNotificationList::ADD_SCORE_ARCADE, _score);
        sendState(ApplicationStates::SAVE_GAME);
    }
}

// Only a pause or the tutorial is left this way: a game that is over stays over.
void PlayMenuArcadeGame::resume() {
    if (phase_ == Phase::Over || phase_ == Phase::Playing) return;
    phase_ = Phase::Playing;
    playControl->show();
    pausePanel->hide();
    KLG::soundMan()->resumeAllSounds();
    gameLayer->resume();
}

// Only the panel goes; the phase and the paused layer stay as they are, so this does not resume
// the game.
void PlayMenuArcadeGame::hide() { pausePanel->hide(); }

void PlayMenuArcadeGame::openTutorial() {
    if (phase_ != Phase::Playing || tutorial_.isOpen()) return;
    // resume() refuses to act from Playing, so without this phase the closing tutorial could not
    // start the game again.
    phase_ = Phase::Tutorial;
    AccountDataVO& account = accountProxy->data();
    if (account.firstArcadeTuto != 0) {
        account.firstArcadeTuto = 0;
        accountProxy->saveTutorialSetting();
    }
    tutorial_.open(*this, *playControl, *gameLayer, std::make_shared<ArcadeTutorialVC>(), [this] { resume(); });
}

void PlayMenuArcadeGame::dispose() {
    console("dispose", *this);
    // Closed before the HUD is removed: the cover was opened over playControl, and its callback
    // reaches this object through a bare pointer.
    tutorial_.close();
    removeChild(playControl, true);
    removeChild(pausePanel, true);
    display::Sprite::dispose();
}
