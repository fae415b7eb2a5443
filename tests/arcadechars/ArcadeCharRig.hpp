// An arcade layer for the characters alone: the arcade's level record (head, spawn
// lines, bonuses), a holder, the layer on a stage with its animation clock, the game's
// own insect atlas, and a HUD and a game that record what the characters ask of them.
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/arcade/library/ArcadeHunterChar.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/arcade/ArcadeRig.hpp"
#include "tests/chaptera/FlyAtlas.hpp"
#include "tests/managers/LogCapture.hpp"

namespace arcadechars {

// The arcade layer tests' HUD: it records the score, the lives and the potions.
using RecordingHud = arcadetest::TestHud;

class RecordingGame : public ArcadeGameScreenGameLayer {
public:
    RecordingGame() {
        gameData = std::make_shared<CGamePartData>();
        gameData->name = "arcade";
        gameData->frogLocation = {570, 700};
        gameData->headPosition = {570, 525};
        gameData->flyBornPlaces = {Line(-200, 50, -100, 515), Line(1286, 50, 1236, 475)};
        gameData->bonuses = {"potionbee", "potionbee", "potionbee", "onelife", "onelife", "onelife",
                             "potionfly", "potionfly", "superspeed", "superspeed", "supertangue"};
        displayArea = {0, 0, 1136, 768};
        flysHolder = std::make_shared<display::Sprite>();
        flysHolder->setTouchable(false);
        addChild(flysHolder);
    }
    void removeOneLife(const display::Point& position) override { lives.push_back(position); }
    void removeMark(int amount, std::optional<display::Point>) override { drains.push_back(amount); }
    void makeFrogStupor(int duration) override { stupors.push_back(duration); }

    std::vector<display::Point> lives;
    std::vector<int> drains;
    std::vector<int> stupors;
};

class ArcadeCharRig {
public:
    ArcadeCharRig()
        : stage(std::make_shared<display::Stage>(1136, 768)),
          game(std::make_shared<RecordingGame>()),
          hud(std::make_shared<RecordingHud>()),
          insects(chaptertest::gameFlyAtlas()) {
        // Nothing registered: every play writes "There is no sound id:" with its path.
        if (!KLG::soundMan()) KLG::initSoundManager(std::make_shared<TKSoundManager>(nullptr));
        game->playMenu = hud;
        stage->addChild(game);
    }
    ~ArcadeCharRig() {
        game->hunts.clear();
        game->hunters.clear();
        game->dispose();
    }

    // One pass of the layer's per-frame list and a 60th of a second of the clock.
    void pass() {
        game->updates.run();
        stage->juggler().advanceTime(1.0 / 60);
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) pass();
    }
    // Into the holder, the per-frame list and its list, as a stage builds it.
    template <class T>
    std::shared_ptr<T> join(std::shared_ptr<T> member) {
        game->flysHolder->addChild(member);
        member->joinUpdates();
        if constexpr (std::is_base_of_v<ArcadeHunterChar, T>) {
            game->hunters.push_back(member);
        } else {
            game->hunts.push_back(member);
        }
        return member;
    }
    bool empty() const { return game->hunts.empty() && game->hunters.empty() && game->flysHolder->numChildren() == 0; }
    int logged(const std::string& text) const {
        return int(std::count_if(log.lines.begin(), log.lines.end(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    managertest::LogCapture log;
    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<RecordingGame> game;
    std::shared_ptr<RecordingHud> hud;
    std::shared_ptr<display::TextureAtlas> insects;
};

}  // namespace arcadechars
