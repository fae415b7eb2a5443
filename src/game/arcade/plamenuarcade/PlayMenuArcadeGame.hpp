#pragma once
#include <memory>
#include <string>

#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/plamenuarcade/IPlayMenuArcadeGame.hpp"
#include "game/core/hud/TutorialCover.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class AccountProxy;
class ArcadeInGameControlVC;
class ArcadePausePanelVC;
class GameLayer;

// The arcade's menu layer, drawn over the play layer: it owns the score and the lives,
// ends the game when either runs out, raises and saves the best score, pauses and resumes
// the game, covers the first game with the tutorial, and holds the HUD and the panel.
// A pause asked for while the game is over, paused or under the tutorial changes nothing
// (the state engine has already paused the sounds): a game that is over stays over.
class PlayMenuArcadeGame : public display::Sprite, public IPlayMenuArcadeGame, public IArcadePlayMenu {
public:
    enum class Phase { Playing, Tutorial, Paused, Over };

    explicit PlayMenuArcadeGame(std::shared_ptr<GameLayer> gameLayer);
    ~PlayMenuArcadeGame() override;

    std::string_view className() const override { return "PlayMenuArcadeGame"; }

    int score() const override { return _score; }
    // Shows the score (and lifts the best on show past it); past 2147483647 - 20 the game
    // is over.
    void score(int value) override;
    int lifeCount() const override { return _lifeCount; }
    // Shows the lives and sounds the change; at 0 or fewer the game is over.
    void lifeCount(int value) override;
    void addPotion(const std::string& id) override;
    bool removePotion(const std::string& id) override;

    void gameOver();
    void pause() override;
    void resume();
    void hide();
    // Pauses the game under the tutorial until it is touched away; the account's flag is
    // cleared and saved at once, so that it never shows again, even if the game is left
    // while it is up.
    void openTutorial() override;
    void dispose() override;

    Phase phase() const { return phase_; }
    const std::shared_ptr<ArcadePausePanelVC>& panel() const { return pausePanel; }

    static constexpr int kStartLives = 9;
    static constexpr int kScoreLimit = 2147483647 - 20;

    std::shared_ptr<GameLayer> gameLayer;
    std::shared_ptr<ArcadeInGameControlVC> playControl;

private:
    int _lifeCount = kStartLives;
    std::shared_ptr<ArcadePausePanelVC> pausePanel;
    int _score = 0;
    std::shared_ptr<display::TextureAtlas> mainAtlasPack;
    std::shared_ptr<AccountProxy> accountProxy;
    Phase phase_ = Phase::Playing;
    TutorialCover tutorial_;
};
