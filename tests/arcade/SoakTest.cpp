// The arcade played for 20 000 frames as the game builds it (the play layer with its own
// characters under its own menu layer, on the arcade's pictures and sounds): seeded random
// taps above the head line and below it, at random frames, some while the tongue is out,
// some at the flies; now and then a pause. Game over starts a new game as repeat does, so
// every frame is played. Frame by frame the game must keep its books: lives within their
// bounds, a score that only the blood-sucker's meal lowers, every character of the lists
// on the scene and in the per-frame list and nothing else there, no character awake off
// view for long, and stages that follow each other only when the score has passed the
// limit, and that come once the last character of the old one has left. At the end no
// error line is in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "KLG.hpp"
#include "game/arcade/core/display/ArcadeGameScreen.hpp"
#include "game/arcade/level/stage/StageStoryManager.hpp"
#include "game/arcade/level/stage/StoryEvent.hpp"
#include "game/arcade/library/afly02/Afly02.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/arcade/ArcadeRig.hpp"
#include "tests/e2e/ErrorLines.hpp"

using arcadetest::ArcadeRig;

namespace {

constexpr int kFrames = 20000;
// Bounds no character or stage reaches when it works, far below the length of the run.
constexpr int kLongestOffView = 1000;   // frames awake with its box outside the view
constexpr int kLongestEnding = 3000;    // frames from a stage's end to the next stage
constexpr int kDrain = 30;              // what one bite of the blood-sucker costs
constexpr int kPanelFrames = 30;        // the game-over panel, before repeat is tapped

bool errorLine(const std::string& line) {
    if (!e2e::errorLines(line).empty()) return true;
    static const char* const kinds[] = {"rror", "no frames", "no picture", "is missing", "is built yet", "no arcade"};
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return line.find(k) != std::string::npos; });
}

// The stage a build line names ("new stage story created : 7", "new prolonged ... : 75").
int builtStage(const std::string& line) {
    static const std::string marks[] = {"new stage story created : ", "new prolonged stage story created : "};
    for (const auto& mark : marks) {
        const auto at = line.find(mark);
        if (at != std::string::npos) return std::stoi(line.substr(at + mark.size()));
    }
    return -1;
}

// One game: its screen, and what the soak has seen of it.
struct Game {
    std::shared_ptr<ArcadeGameScreen> screen;
    ArcadeLevel1* level = nullptr;
    PlayMenuArcadeGame* menu = nullptr;
    int stage = -1;             // the stage built last
    int limit = 0;              // its end: the score when it was built plus its stop
    int endAnnounced = -1;      // the frame of the first "endstage" since the build; -1 none
    bool built = false;         // a stage was built in this frame
    int extraLives = 0;         // "onelife" bonuses caught
    int over = -1;              // the frame the game ended; -1 while it goes on
    display::ListenerId endListener = 0;
};

class Soak {
public:
    Soak() : input_(11) {}

    void newGame() {
        if (game_.screen) {
            // As repeat does: the old game's plays stopped, a new screen on the same pond.
            game_.level->storyMan->removeEventListener(StoryEvent::STAGE_END, game_.endListener);
            KLG::soundMan()->stopAllSounds();
            game_.screen->removeFromParent();
            game_.screen->dispose();
        }
        game_ = Game{};
        game_.screen = ArcadeGameScreen::make(r.background);
        game_.level = dynamic_cast<ArcadeLevel1*>(game_.screen->levelLayer.get());
        game_.menu = game_.screen->interfaceLayer.get();
        ASSERT_TRUE(game_.level && game_.menu);
        r.rig.stage->addChild(game_.screen);
        ASSERT_TRUE(game_.level->storyMan) << "the game starts on the stage";
        game_.endListener = game_.level->storyMan->addEventListener(StoryEvent::STAGE_END, [this](display::Event& e) {
            onEndStage(dynamic_cast<const StoryEvent&>(e).index);
        });
        ++games;
        paused_ = false;
        lastLives_ = PlayMenuArcadeGame::kStartLives;
        drained_ = 0;
        offView_.clear();
        seenAt_.clear();
        readLog();
        afterBuild();
    }

    void run() {
        logStart_ = logRead_ = r.rig.log.size();
        newGame();
        for (frame = 0; frame < kFrames && !::testing::Test::HasFatalFailure(); ++frame) {
            if (game_.over >= 0) {
                if (frame - game_.over >= kPanelFrames) newGame();
            } else {
                play();
            }
            const int scoreBefore = game_.menu->score();
            game_.built = false;
            r.rig.frame();
            readLog();
            if (game_.built) afterBuild();
            // A tap may have met the HUD's pause button: the player resumes that pause too.
            paused_ = game_.menu->phase() == PlayMenuArcadeGame::Phase::Paused;
            check(scoreBefore);
            if (game_.over < 0 && game_.menu->phase() == PlayMenuArcadeGame::Phase::Over) {
                game_.over = frame;
                ++gameOvers;
            }
        }
        logBad();
    }

    ArcadeRig r;
    int frame = 0;
    int games = 0, gameOvers = 0, stagesBuilt = 0, highestStage = 0, livesLost = 0, catches = 0;
    int tapsAbove = 0, tapsBelow = 0, tapsWhileOut = 0, tapsAtFlies = 0, pauses = 0;
    int longestOffView = 0, longestEnding = 0;
    std::string offViewWorst;

private:
    int draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(input_); }

    void tap(double x, double y) {
        if (game_.level->shoted) ++tapsWhileOut;
        const display::Point at = game_.level->localToGlobal({x, y});
        r.rig.stage->processTouch(0, display::TouchPhase::Began, at.x, at.y);
        r.rig.stage->processTouch(0, display::TouchPhase::Ended, at.x, at.y);
    }

    // A player who taps now and then: at a fly it sees when the tongue is home, anywhere
    // above the head line or below it at any time; rarely it pauses, and resumes a little
    // later.
    void play() {
        ArcadeLevel1& level = *game_.level;
        const int roll = draw(0, 999);
        if (paused_) {
            if (roll < 15) {
                game_.menu->resume();
                paused_ = false;
            }
            return;
        }
        if (roll < 1) {
            game_.menu->pause();
            paused_ = true;
            ++pauses;
            return;
        }
        const display::Rectangle view = level.displayArea;
        const display::Point head = level.gameData->headPosition;
        if (roll < 200 && !level.shoted && !level.frog->damaged) {
            // It leads a fly by its last step over the tongue's travel, about ten frames.
            std::vector<display::Point> aims;
            for (const auto& prey : level.hunts) {
                const display::Rectangle box = prey->getBounds(&level);
                const auto last = seenAt_.find(prey.get());
                if (prey->liveMode == LiveModes::SLEEPING || !box.intersects(view) || last == seenAt_.end()) continue;
                const display::Point now{box.x + box.width / 2, box.y + box.height / 2};
                const display::Point before = last->second.first;
                const display::Point aim{now.x + 10 * (now.x - before.x), now.y + 10 * (now.y - before.y)};
                if (aim.y <= head.y && view.containsPoint(aim) && (!careful() || clearWay(level, head, aim, prey.get())))
                    aims.push_back(aim);
            }
            if (!aims.empty()) {
                const display::Point& aim = aims[std::size_t(draw(0, int(aims.size()) - 1))];
                tap(aim.x, aim.y);
                ++tapsAtFlies;
                return;
            }
        }
        if (roll < 200 || roll >= (careful() ? 214 : 250)) return;
        if (roll < (careful() ? 207 : 240)) {
            tap(view.x + draw(0, int(view.width)), draw(int(view.y), int(head.y)));
            ++tapsAbove;
        } else {
            tap(view.x + draw(0, int(view.width)), draw(int(head.y) + 1, int(view.bottom())));
            ++tapsBelow;
        }
    }

    // Every other game the player minds the other characters on the tongue's way, and taps
    // at random less, up to the stages of every kind: that game goes further through the
    // stages, the other ends sooner.
    bool careful() const { return games % 2 == 1 && game_.stage < 19; }

    // No other awake character near the tongue's way to the point, as a careful player sees it.
    static bool clearWay(const ArcadeLevel1& level, display::Point from, display::Point to, const void* aimedAt) {
        const auto clear = [&](const CharacterBase& c) {
            if (&c == aimedAt || c.liveMode == LiveModes::SLEEPING) return true;
            const display::Rectangle box = c.getBounds(&level);
            const double px = box.x + box.width / 2 - from.x, py = box.y + box.height / 2 - from.y;
            const double dx = to.x - from.x, dy = to.y - from.y;
            const double along = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1.0), 0.0, 1.0);
            return std::hypot(px - along * dx, py - along * dy) > 90;
        };
        return std::all_of(level.hunts.begin(), level.hunts.end(), [&](const auto& c) { return clear(*c); }) &&
               std::all_of(level.hunters.begin(), level.hunters.end(), [&](const auto& c) { return clear(*c); });
    }

    void onEndStage(int index) {
        const StageStoryManager& story = *game_.level->storyMan;
        EXPECT_EQ(index, story.currentStageIndex + 1) << "frame " << frame;
        EXPECT_GT(story.score(), game_.limit) << "frame " << frame << ": a stage ends only past its limit";
        if (game_.endAnnounced < 0) game_.endAnnounced = frame;
    }

    void readLog() {
        for (; logRead_ < r.rig.log.size(); ++logRead_) {
            const std::string& line = r.rig.log[logRead_];
            if (line.find("got a bonus name : onelife") != std::string::npos) ++game_.extraLives;
            const int built = builtStage(line);
            if (built < 0) continue;
            const int expected = game_.stage < 0 ? 0 : std::min(game_.stage + 1, 75);
            EXPECT_EQ(built, expected) << "frame " << frame << ": stages follow each other";
            if (game_.stage >= 0) {
                EXPECT_GE(game_.endAnnounced, 0) << "frame " << frame << ": a stage built unasked";
            }
            game_.stage = built;
            game_.built = true;
        }
    }

    // The frame a stage was built in: nothing scores after the build in that frame, so
    // the score now is the one its limit counts from; its characters are all there.
    void afterBuild() {
        ArcadeLevel1& level = *game_.level;
        const StoryStage& row = StageStoryManager::table()[std::size_t(game_.stage)];
        game_.limit = game_.menu->score() + row.stop;
        game_.endAnnounced = -1;
        ++stagesBuilt;
        highestStage = std::max(highestStage, game_.stage);
        EXPECT_EQ(level.storyMan->currentStageIndex, game_.stage);
        EXPECT_EQ(arcadetest::kindsOnScene(level), arcadetest::kindsOf(row)) << "frame " << frame << ": stage " << game_.stage;
    }

    void check(int scoreBefore) {
        ArcadeLevel1& level = *game_.level;
        PlayMenuArcadeGame& menu = *game_.menu;
        const std::string at = "frame " + std::to_string(frame) + ", game " + std::to_string(games) + ", stage " +
                               std::to_string(game_.stage);

        // Lives: never below 0, never above nine and the lives caught; at most two per turn.
        const int lives = menu.lifeCount();
        ASSERT_GE(lives, 0) << at;
        ASSERT_LE(lives, PlayMenuArcadeGame::kStartLives + game_.extraLives) << at;
        ASSERT_GE(level.removedOneShot, 0) << at;
        ASSERT_LE(level.removedOneShot, 2) << at;
        if (lives < lastLives_ && game_.over < 0) livesLost += lastLives_ - lives;
        lastLives_ = lives;

        // The score: only a feeding blood-sucker lowers it, 30 a bite.
        const int score = menu.score();
        if (score < scoreBefore) {
            const bool feeding = std::any_of(level.hunts.begin(), level.hunts.end(), [](const auto& prey) {
                return dynamic_cast<const Afly02*>(prey.get()) && prey->liveMode == LiveModes::FEEDING;
            });
            ASSERT_TRUE(feeding) << at << ": the score fell from " << scoreBefore << " to " << score;
            ASSERT_EQ((scoreBefore - score) % kDrain, 0) << at;
            drained_ += scoreBefore - score;
        }
        if (score > scoreBefore) ++catches;
        ASSERT_GE(score, -drained_) << at;
        if (lives > 0) {
            ASSERT_NE(menu.phase(), PlayMenuArcadeGame::Phase::Over) << at << ": over with lives left";
        }

        // Every character of the lists is on the scene and in the per-frame list, once;
        // nothing else is in the holder; the list holds nothing of characters gone.
        std::set<const display::DisplayObject*> listed;
        auto member = [&](const CharacterBase& c) {
            ASSERT_TRUE(listed.insert(&c).second) << at << ": " << c.className() << " listed twice";
            ASSERT_EQ(c.parent(), level.flysHolder.get()) << at << ": " << c.className() << " not on the scene";
            ASSERT_TRUE(c.inUpdates()) << at << ": " << c.className() << " out of the per-frame list";
        };
        for (const auto& prey : level.hunts) member(*prey);
        for (const auto& bee : level.hunters) member(*bee);
        for (int i = 0; i < level.flysHolder->numChildren(); ++i) {
            const auto child = level.flysHolder->getChildAt(i);
            ASSERT_TRUE(listed.count(child.get())) << at << ": " << child->className() << " in the holder, in no list";
        }
        // Beside the characters: the effects' step, the frog's stupor, the HUD's red lives.
        ASSERT_LE(level.updates.length(), int(listed.size()) + 3) << at;

        // No character stays awake off view for long.
        const display::Rectangle view = level.displayArea;
        std::map<const void*, int> offView;
        auto watch = [&](const CharacterBase& c) {
            const bool awake = c.liveMode != LiveModes::SLEEPING;
            const bool seen = c.getBounds(&level).intersects(view);
            int& streak = offView[&c];
            const auto last = offView_.find(&c);
            streak = awake && !seen ? (last == offView_.end() ? 0 : last->second) + (paused_ ? 0 : 1) : 0;
            if (streak > longestOffView) {
                longestOffView = streak;
                offViewWorst = std::string(c.className()) + " in " + c.liveMode;
            }
            EXPECT_LT(streak, kLongestOffView) << at << ": " << c.className() << " awake off view (" << c.liveMode << ")";
        };
        for (const auto& prey : level.hunts) watch(*prey);
        for (const auto& bee : level.hunters) watch(*bee);
        offView_ = std::move(offView);
        std::map<const void*, std::pair<display::Point, display::Point>> seen;
        for (const auto& prey : level.hunts) {
            const display::Rectangle box = prey->getBounds(&level);
            const display::Point now{box.x + box.width / 2, box.y + box.height / 2};
            const auto last = seenAt_.find(prey.get());
            seen[prey.get()] = {last == seenAt_.end() ? now : last->second.second, now};
        }
        seenAt_ = std::move(seen);

        // A stage holds until the score passes its limit; once it has, the next comes when
        // the last character has left, within a bound.
        if (game_.endAnnounced >= 0 && game_.over < 0) {
            ASSERT_FALSE(level.hunts.empty() && level.hunters.empty()) << at << ": all left, no next stage";
            const int ending = frame - game_.endAnnounced;
            longestEnding = std::max(longestEnding, ending);
            ASSERT_LT(ending, kLongestEnding) << at << ": the stage's end never came; " << level.hunts.size()
                                              << " prey, " << level.hunters.size() << " bees";
        }
    }

    void logBad() {
        for (std::size_t i = logStart_; i < r.rig.log.size(); ++i)
            if (errorLine(r.rig.log[i])) errors += "\n  " + r.rig.log[i];
    }

public:
    std::string errors;

private:
    std::mt19937 input_;
    Game game_;
    bool paused_ = false;
    std::size_t logRead_ = 0;
    std::size_t logStart_ = 0;  // the start-up's own lines come before
    int lastLives_ = PlayMenuArcadeGame::kStartLives;
    int drained_ = 0;
    std::map<const void*, int> offView_;
    // Each prey's centre after the frame before last and after the last frame.
    std::map<const void*, std::pair<display::Point, display::Point>> seenAt_;
};

}  // namespace

TEST(ArcadeSoak, TwentyThousandFramesOfRandomTapsThroughStagesLossesAndGameOvers) {
    Soak soak;
    RandomGenerator::seed(58);
    soak.run();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(soak.frame, kFrames);
    EXPECT_TRUE(soak.errors.empty()) << "error lines:" << soak.errors;
    // The run went through what it is meant to: stages, catches, losses, game overs, taps
    // of every sort.
    EXPECT_GE(soak.gameOvers, 1);
    EXPECT_GE(soak.highestStage, 16) << "every kind but the blood-sucker met";
    EXPECT_GE(soak.catches, 20);
    EXPECT_GT(soak.tapsWhileOut, 0);
    EXPECT_GT(soak.tapsBelow, 0);
    EXPECT_GT(soak.pauses, 0);
    std::cout << "games " << soak.games << ", game overs " << soak.gameOvers << ", stages built " << soak.stagesBuilt
              << ", highest " << soak.highestStage << ", catches " << soak.catches << ", lives lost " << soak.livesLost
              << ", taps at flies " << soak.tapsAtFlies << ", above " << soak.tapsAbove << ", below "
              << soak.tapsBelow << ", while out " << soak.tapsWhileOut << ", pauses " << soak.pauses
              << ", longest off view " << soak.longestOffView << " (" << soak.offViewWorst << "), longest ending "
              << soak.longestEnding << "\n";
}
