// The state engine driven as the screens drive it, with stand-in screens and parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/spine/SpineRig.hpp"

namespace spinetest {
namespace {

class StateEngineFlow : public ::testing::Test {
protected:
    // Declared before the rig, whose initializer reads its path. Members are destroyed in reverse,
    // so the rig is gone before the folder is removed.
    Storage storage;
    std::unique_ptr<SpineRig> rig = std::make_unique<SpineRig>(storage.path);

    bool loaderShown() { return rig->root().loaderShown(); }
    // Looks up a progress record by chapter and part index, both counted from 0. An index past the
    // end gives null, so a test can check that a part has no record yet; where one must exist,
    // assert it before reading through the pointer.
    std::shared_ptr<UserLevelPartDataVO> record(int level, int part) {
        const auto& levels = rig->map().data().visitedMapData.userMapLevelData;
        if (level >= int(levels.size()) || part >= int(levels[std::size_t(level)]->parts.size())) return nullptr;
        return levels[std::size_t(level)]->parts[std::size_t(part)];
    }
    // Matches the exact url among the current plays. A paused sound still counts, because the list
    // keeps it with its paused flag set.
    bool playing(const std::string& url) {
        for (const auto& item : rig->sounds().playingSounds()) {
            if (item->url == url) return true;
        }
        return false;
    }
};

TEST_F(StateEngineFlow, MainMenuIsBuiltBehindTheLoadingPanelAndSwappedInWhenReady) {
    rig->engine().setState("pnmnmn");
    EXPECT_TRUE(loaderShown());
    // No frame has run since the state was sent, so the new screen can only be pending. With
    // nothing shown before it, the current screen is still null.
    ASSERT_NE(rig->root().pendingScreen(), nullptr);
    EXPECT_EQ(rig->root().currentScreen(), nullptr);
    ASSERT_TRUE(rig->until([&] { return rig->menuScreen() != nullptr; }));
    EXPECT_EQ(rig->menuScreen()->name, MAIN_MENU);
    EXPECT_FALSE(loaderShown());
    // The index is -1 as long as no chapter has been opened.
    EXPECT_EQ(rig->engine().curLevelIndex, -1);
    EXPECT_TRUE(rig->log.has("::[ApplicationRoot]- there wasn't already "));
}

TEST_F(StateEngineFlow, AMenuScreenLeftBeforeItIsReadyGoesAndOnlyTheNextIsShown) {
    rig->showMenu("pnmnmn");
    // The map is left pending on purpose: no frame runs between this state and the next, so its
    // load cannot finish.
    rig->engine().setState("pnmap");
    rig->engine().setState("pnmnmn");  // BACK before the map has loaded
    ASSERT_TRUE(rig->until([&] { return rig->root().pendingScreen() == nullptr; }));
    // Extra frames give a late map load the chance to show itself before the counts are read.
    for (int i = 0; i < 10; ++i) rig->frame();
    // One dispose and no build mean that the map was given up while pending, not shown and then
    // replaced.
    EXPECT_EQ(journal().count("dispose map"), 1);
    EXPECT_EQ(journal().count("built map"), 0);
    ASSERT_NE(rig->menuScreen(), nullptr);
    EXPECT_EQ(rig->menuScreen()->name, MAIN_MENU);
    EXPECT_EQ(rig->root().numChildren(), 1);  // nothing left behind under it
    EXPECT_FALSE(loaderShown());
}

TEST_F(StateEngineFlow, APartLoadsItsChapterBehindThePanelThenReplacesTheMapAtOnce) {
    rig->showMenu("pnmap");
    ASSERT_NE(rig->menuScreen(), nullptr);
    // These two states drop a chapter's pictures and ambience, so they are sent before the part is
    // asked for. Sent after it, they would act on the chapter being loaded.
    rig->engine().setState("removecgma");
    rig->engine().setState("rCentSonds");
    rig->engine().setState("pngame", OpenGameParamVO{0, 0});
    EXPECT_TRUE(loaderShown());
    EXPECT_EQ(rig->menuScreen()->name, MAP);  // the map stays until the chapter is in
    ASSERT_TRUE(rig->until([&] { return rig->storyScreen() != nullptr; }));

    EXPECT_FALSE(loaderShown());
    // The name is "G", the chapter index and the part index, so chapter 0 part 0 gives "G00".
    EXPECT_EQ(rig->root().currentScreenName(), "G00");
    EXPECT_EQ(rig->root().currentGameScreen, rig->root().currentScreen());
    EXPECT_EQ(rig->engine().curLevelIndex, 0);
    EXPECT_TRUE(rig->storyScreen()->levelLayer->hadChapterPicture);
    EXPECT_EQ(journal().count("dispose map"), 1);
    EXPECT_FALSE(rig->root().hasScreen(MAP));
    // The first part of a first run also brings the tutorial's picture.
    EXPECT_NE(rig->assets().getTexture("ttfxbs1/shottuto.atfsoli"), nullptr);
    // The two log lines must be neighbours. Both asserts are needed before the last check reads
    // through the iterator, since the search may find nothing or stop at the final line.
    const auto open = std::find(rig->log.lines.begin(), rig->log.lines.end(), "::[StateEngine]- open game");
    ASSERT_NE(open, rig->log.lines.end());
    ASSERT_NE(open + 1, rig->log.lines.end());
    EXPECT_EQ(*(open + 1), "::[StateEngine]- open level numbar : 0 part number : 0");
}

TEST_F(StateEngineFlow, TheTutorialPictureComesOnlyWhileTheFirstTutorialIsDue) {
    // Must be set before the part is opened, because the picture comes with that load. The test
    // above leaves the value as the rig starts it and does get the picture.
    rig->account().data().firstTuto = 0;
    rig->playPart(0, 0);
    ASSERT_NE(rig->storyScreen(), nullptr);
    EXPECT_EQ(rig->assets().getTexture("ttfxbs1/shottuto.atfsoli"), nullptr);
}

TEST_F(StateEngineFlow, APartOfTheLoadedChapterIsBuiltAtOnce) {
    rig->playPart(0, 0);
    // Gives the second part its progress record, as a win of the first part would.
    rig->map().openNewPart(0, 1);
    journal().clear();
    rig->engine().setState("shldr");
    rig->engine().setState("pngame", OpenGameParamVO{0, 1});
    // No frame runs between the state and this check, which is what proves that a part of a loaded
    // chapter needs no waiting.
    ASSERT_NE(rig->storyScreen(), nullptr);
    EXPECT_EQ(rig->root().currentScreenName(), "G01");
    EXPECT_EQ(journal().count("dispose G00"), 1);
    EXPECT_FALSE(loaderShown());
}

TEST_F(StateEngineFlow, PauseIsRefusedUnlessTheHudPlays) {
    rig->playPart(0, 0);
    TestClassicScreen* screen = rig->storyScreen();
    ASSERT_NE(screen, nullptr);
    journal().clear();

    rig->engine().setState("pause");
    // Order matters here: the level layer stops first, then the HUD changes to its pause mode.
    EXPECT_EQ(journal().events, (std::vector<std::string>{"pause G00", "mode G00 pause"}));
    rig->engine().setState("pause");  // already paused: only the sounds
    // The count stays at the two events of the first pause, so the second reached neither the
    // layer nor the HUD.
    EXPECT_EQ(journal().events.size(), 2u);

    rig->engine().setState("resm");
    EXPECT_EQ(journal().events.back(), "mode G00 resm");
    EXPECT_FALSE(screen->levelLayer->paused);
    rig->engine().setState("pause");  // "resm" allows a pause again
    EXPECT_EQ(journal().events.back(), "mode G00 pause");

    rig->engine().setState("resm");
    screen->interfaceLayer->tutorial = true;  // the tutorial holds the part paused
    journal().clear();
    rig->engine().setState("pause");
    EXPECT_TRUE(journal().events.empty());
    screen->interfaceLayer->tutorial = false;

    // The HUD mode is set directly instead of through the engine, so the journal holds nothing but
    // what the pause itself causes. In all three modes that must be nothing.
    for (const char* mode : {"prtcmpltd", "prtfaild", "hide"}) {
        screen->interfaceLayer->mode = mode;
        journal().clear();
        rig->engine().setState("pause");
        EXPECT_TRUE(journal().events.empty()) << mode;
    }
}

TEST_F(StateEngineFlow, PauseOnAMenuOnlyPausesTheSounds) {
    rig->showMenu("pnmnmn");
    // No chapter is loaded on a menu, so the ambience has to be registered by hand before it can
    // be played. Its load may take some frames, hence the wait of up to 10.
    rig->sounds().addAmbianceSound(chapterAmbience(0));
    rig->sounds().playAmbience(chapterAmbience(0), true);
    rig->until([&] { return playing(chapterAmbience(0)); }, 10);
    journal().clear();
    rig->engine().setState("pause");
    EXPECT_TRUE(journal().events.empty());
    ASSERT_FALSE(rig->sounds().playingSounds().empty());
    EXPECT_TRUE(rig->sounds().playingSounds().front()->paused);
    // States meant for a part in play must do nothing on a menu. "nextgm" is among them and comes
    // here without its parameter.
    for (const char* state : {"resm", "prtcmpltd", "prtfaild", "nextgm", "hide", "removecgma", "rCentSonds"}) {
        rig->engine().setState(state);
    }
    EXPECT_TRUE(journal().events.empty());
    EXPECT_NE(rig->menuScreen(), nullptr);
}

// Each state takes its one parameter type: a part sent in another shape, or not at all,
// opens nothing, and the log says so.
TEST_F(StateEngineFlow, AStateWithoutItsParameterTypeIsIgnored) {
    rig->showMenu("pnmap");
    // The type held in a std::any must match exactly. "pngame" takes an OpenGameParamVO by value,
    // so a shared pointer to one is refused, while "addSound" takes a shared pointer to its group,
    // so a plain group is refused.
    const std::pair<const char*, std::any> sent[] = {
        {"pngame", std::make_shared<OpenGameParamVO>(OpenGameParamVO{0, 0})},
        {"pngame", std::any{}},
        {"restrt", std::string("G00")},
        {"addSound", GameSoundsGroup{}},
    };
    for (const auto& [state, param] : sent) {
        journal().clear();
        // The first two rows expect the same message, so the log is started over for each row.
        // Otherwise the first row's line could satisfy the second.
        rig->log.fresh();
        rig->engine().setState(state, param);
        // A load begun by mistake would need frames to show, so some are run before checking that
        // nothing happened.
        for (int i = 0; i < 10; ++i) rig->frame();
        EXPECT_TRUE(journal().events.empty()) << state;
        EXPECT_TRUE(rig->log.has(std::string("::[StateEngine]- \"") + state + "\" is ignored: it came without its parameter"))
            << state;
        ASSERT_NE(rig->menuScreen(), nullptr);
        EXPECT_EQ(rig->menuScreen()->name, MAP);
        EXPECT_FALSE(loaderShown()) << state;
    }
}

TEST_F(StateEngineFlow, CompletingAPartRecordsItOpensTheNextAndSaves) {
    rig->playPart(0, 0);
    TestClassicScreen* screen = rig->storyScreen();
    // The score is put into the HUD before the state is sent, since completion reads it from
    // there.
    screen->interfaceLayer->score = 640;
    journal().clear();
    rig->engine().setState("prtcmpltd");

    // The layer is stopped before the completed panel comes up.
    EXPECT_EQ(journal().events, (std::vector<std::string>{"pause G00", "mode G00 prtcmpltd"}));
    EXPECT_TRUE(screen->levelLayer->completed);
    ASSERT_NE(record(0, 0), nullptr);
    EXPECT_EQ(record(0, 0)->status, "completed");
    ASSERT_NE(record(0, 1), nullptr);
    // Record names use a chapter letter and a part number counted from 1, so chapter 0 part index
    // 1 is "partA2".
    EXPECT_EQ(record(0, 1)->name, "partA2");
    EXPECT_TRUE(rig->log.has("::[AccountProxy]- game saved"));
    EXPECT_TRUE(rig->sounds().playingSounds().empty());

    // A second run finds the progress in the save.
    rig.reset();
    // The old rig is reset first so that it no longer exists when the new one opens the same
    // folder. A plain assignment would build the new rig while the old one was still alive.
    rig = std::make_unique<SpineRig>(storage.path);
    ASSERT_NE(record(0, 1), nullptr);
    EXPECT_EQ(record(0, 0)->status, "completed");
}

// A save repaired down to A1 alone, and A3 played: it plays without a record, and its win
// records nothing but still shows its panel and saves.
TEST_F(StateEngineFlow, CompletingAPartWithoutAProgressRecordRecordsNothingAndGoesOn) {
    rig->playPart(0, 2);
    ASSERT_NE(rig->storyScreen(), nullptr);
    // Checks the setup: without this missing record, the test would only repeat an ordinary win.
    ASSERT_EQ(record(0, 2), nullptr);
    rig->storyScreen()->interfaceLayer->score = 800;
    rig->engine().setState("prtcmpltd");
    EXPECT_TRUE(rig->log.has("::[PartCompletion]- no progress record for the completed part"));
    EXPECT_EQ(rig->storyScreen()->interfaceLayer->mode, "prtcmpltd");
    // The best score shown comes from the record, so it stays 0 even with 800 scored.
    EXPECT_EQ(rig->storyScreen()->interfaceLayer->bestShown, 0);
    // The record of A1 must not take the win in place of the missing one.
    EXPECT_EQ(record(0, 0)->status, "");
    EXPECT_EQ(record(0, 2), nullptr);
    EXPECT_TRUE(rig->log.has("::[AccountProxy]- game saved"));
}

TEST_F(StateEngineFlow, CompletingAChaptersLastPartOpensTheNextChapter) {
    // Opens part indexes 0 to 8 in the first two chapters, counting up, so the part played below
    // has its record.
    for (int part = 0; part <= 8; ++part) {
        for (int level = 0; level <= 1; ++level) rig->map().openNewPart(level, part);
    }
    rig->playPart(1, 8);
    rig->engine().setState("prtcmpltd");
    // Part index 8 ends chapter 1, so the win opens part 0 of chapter 2, which is "partC1".
    ASSERT_NE(record(2, 0), nullptr);
    EXPECT_EQ(record(2, 0)->name, "partC1");
}

TEST_F(StateEngineFlow, TheLastPartEndsTheStoryTheFirstTimeAndShowsTheMapAfter) {
    // Opens the parts of all six chapters, so that part index 9 of chapter 5, the story's last,
    // has a record to complete.
    for (int level = 0; level < 6; ++level) {
        for (int part = 0; part < GameGenerators::partCount(level); ++part) {
            rig->map().openNewPart(level, part);
        }
    }
    // Both rounds run on one rig. The first win sets storyFinished, and that flag is what sends
    // the second win to the map instead of the story end.
    for (const bool secondTime : {false, true}) {
        rig->playPart(5, 9);
        TestClassicScreen* screen = rig->storyScreen();
        ASSERT_NE(screen, nullptr);
        const int best = record(5, 9)->score;
        // The first round scores 900, which becomes the best. The second reads that best and
        // scores 900 - 10 = 890, so the record must still hold 900.
        screen->interfaceLayer->score = secondTime ? best - 10 : 900;
        journal().clear();
        rig->log.fresh();
        rig->engine().setState("prtcmpltd");

        EXPECT_EQ(record(5, 9)->status, "completed");
        EXPECT_EQ(record(5, 9)->score, 900);  // a lower score keeps the best
        EXPECT_TRUE(rig->account().data().storyFinished);
        EXPECT_EQ(journal().count("mode G59 prtcmpltd"), 0);  // no completed panel
        // Leaving play stops the part before its chapter's pictures go.
        EXPECT_EQ(journal().count("pause G59"), 1);
        EXPECT_FALSE(screen->visible());
        // The lines are taken before more frames run, so the save must have happened while the
        // state was handled, not once the next screen was ready.
        const auto lines = rig->log.fresh();
        const auto saved = std::find(lines.begin(), lines.end(), "::[AccountProxy]- game saved");
        ASSERT_NE(saved, lines.end());
        // The part stops being the current game at once, although the menu screen still has to
        // load.
        EXPECT_EQ(rig->root().currentGameScreen, nullptr);
        ASSERT_TRUE(rig->until([&] { return rig->menuScreen() != nullptr; }));
        EXPECT_EQ(rig->menuScreen()->name, secondTime ? MAP : END_GAME);
        EXPECT_EQ(journal().count("dispose G59"), 1);
    }
}

// The story's end on stand-in parts registered for chapter F: the first win of F10 shows
// the story end and saves the story as finished, which a restart finds; a win after that
// goes to the map.
TEST_F(StateEngineFlow, TheStoryEndIsSavedAndAWinAfterARestartGoesToTheMap) {
    for (int level = 0; level < 6; ++level) {
        for (int part = 0; part < GameGenerators::partCount(level); ++part) rig->map().openNewPart(level, part);
    }
    // One win with its expected results: the score made, the screen that follows, and the best
    // score found after a restart. 700 is kept as the best, so 650 in the second round leaves it
    // at 700.
    struct Round {
        int score;
        std::string screen;
        int best;
    } rounds[] = {{700, END_GAME, 700}, {650, MAP, 700}};
    for (const Round& round : rounds) {
        rig->playPart(5, 9);
        ASSERT_NE(rig->storyScreen(), nullptr);
        rig->storyScreen()->interfaceLayer->score = round.score;
        rig->engine().setState("prtcmpltd");
        ASSERT_TRUE(rig->until([&] { return rig->menuScreen() != nullptr; }));
        EXPECT_EQ(rig->menuScreen()->name, round.screen);

        // Restarting inside the loop makes the second round begin with a story flag read from the
        // save, not one left in memory.
        rig.reset();
        rig = std::make_unique<SpineRig>(storage.path);
        EXPECT_TRUE(rig->account().data().storyFinished) << round.screen;
        ASSERT_NE(record(5, 9), nullptr);
        EXPECT_EQ(record(5, 9)->status, "completed");
        EXPECT_EQ(record(5, 9)->score, round.best);
        // Chapter index 5 is the last, so its final win must not open a record in a seventh
        // chapter.
        EXPECT_EQ(record(6, 0), nullptr);
    }
}

TEST_F(StateEngineFlow, FailingAPartPausesItAndSavesNothing) {
    rig->playPart(0, 0);
    journal().clear();
    rig->log.fresh();
    rig->engine().setState("prtfaild");
    // Failure stops the layer and then shows its panel, in the same order as a win. What differs
    // is the progress: the status stays empty, the next part stays closed and nothing is saved.
    EXPECT_EQ(journal().events, (std::vector<std::string>{"pause G00", "mode G00 prtfaild"}));
    EXPECT_EQ(record(0, 0)->status, "");
    EXPECT_EQ(record(0, 1), nullptr);
    EXPECT_FALSE(rig->log.has("::[AccountProxy]- game saved"));
}

TEST_F(StateEngineFlow, RestartBuildsTheSamePartAnewAndStopsTheOldPartsSounds) {
    rig->playPart(0, 0);
    // Loading the chapter has already registered its ambience, so it can be played without adding
    // it first.
    rig->sounds().playAmbience(chapterAmbience(0), true);
    rig->until([&] { return playing(chapterAmbience(0)); }, 10);
    // A paused ambience is one that a later "resm" could bring back, which is the case the end of
    // this test rules out.
    rig->engine().setState("pause");
    journal().clear();
    rig->engine().setState("restrt", OpenGameParamVO{0, 0});

    // The new screen is made before the old one is disposed, and both are called "G00". The
    // registration must therefore survive the old screen's disposal, which the hasScreen check
    // below confirms.
    EXPECT_EQ(journal().events, (std::vector<std::string>{"made G00", "dispose G00"}));
    EXPECT_EQ(rig->root().currentScreenName(), "G00");
    EXPECT_TRUE(rig->root().hasScreen("G00"));
    EXPECT_FALSE(loaderShown());
    // The old ambience does not come back at the next resume.
    rig->engine().setState("resm");
    // One frame lets the resume take effect before the ambience is looked for.
    rig->frame();
    EXPECT_FALSE(playing(chapterAmbience(0)));
}

TEST_F(StateEngineFlow, NextPartCrossesIntoTheNextChapter) {
    for (int part = 0; part < 7; ++part) rig->map().openNewPart(0, part);
    rig->map().openNewPart(1, 0);
    rig->playPart(0, 6);
    // Kept so that the old part can still be examined after "nextgm": it stays in place, hidden
    // under the panel, while the next chapter loads.
    TestClassicScreen* old = rig->storyScreen();
    rig->engine().setState("prtcmpltd");
    journal().clear();
    rig->engine().setState("hide");
    // The parameter names the part just finished, not the one to open. Part 6 is the last of
    // chapter 0, so the engine goes on to chapter 1 part 0, "G10".
    rig->engine().setState("nextgm", OpenGameParamVO{0, 6});  // as the panel of G06 sends it
    EXPECT_TRUE(loaderShown());
    // Chapter A's pictures go now: its part, already stopped by its completion, is hidden.
    EXPECT_FALSE(old->visible());
    EXPECT_EQ(rig->assets().getTexture(chapterPicture(0)), nullptr);
    // The index keeps the old chapter while the new one loads and changes to 1 once the part is
    // built.
    EXPECT_EQ(rig->engine().curLevelIndex, 0);
    ASSERT_TRUE(rig->until([&] { return rig->root().currentScreenName() == "G10"; }));
    EXPECT_EQ(rig->engine().curLevelIndex, 1);
    EXPECT_NE(rig->assets().getTexture(chapterPicture(1)), nullptr);
    EXPECT_TRUE(rig->storyScreen()->levelLayer->hadChapterPicture);
    // The first event is the panel's hide, since the part was already stopped by its completion.
    EXPECT_EQ(journal().events.front(), "mode G06 hide");
    EXPECT_FALSE(loaderShown());
}

TEST_F(StateEngineFlow, AChapterLoadFinishedAfterLeavingBuildsNothing) {
    rig->showMenu("pnmap");
    rig->engine().setState("pngame", OpenGameParamVO{0, 0});
    rig->engine().setState("removecgma");
    rig->engine().setState("rCentSonds");
    rig->engine().setState("pnmnmn");  // BACK on the map while the chapter loads
    // There is nothing to wait for when a build must not happen, so a fixed run of frames gives
    // the abandoned load ample time to finish.
    for (int i = 0; i < 60; ++i) rig->frame();

    EXPECT_EQ(journal().count("made G00"), 0);
    ASSERT_NE(rig->menuScreen(), nullptr);
    EXPECT_EQ(rig->menuScreen()->name, MAIN_MENU);
    EXPECT_EQ(rig->root().currentGameScreen, nullptr);
    // The picture must be absent too: a load that was given up may not leave its textures behind.
    EXPECT_EQ(rig->assets().getTexture(chapterPicture(0)), nullptr);
    EXPECT_FALSE(loaderShown());
}

TEST_F(StateEngineFlow, APartOfAChapterOutsideTheTablesKeepsTheMap) {
    // The first list names chapters left out of the part tables, here chapter 2. Asking for a part
    // of it must leave the map up with the panel hidden.
    registerChapters({2});
    rig->showMenu("pnmap");
    rig->log.fresh();
    rig->engine().setState("pngame", OpenGameParamVO{2, 0});
    for (int i = 0; i < 10; ++i) rig->frame();
    ASSERT_NE(rig->menuScreen(), nullptr);
    EXPECT_EQ(rig->menuScreen()->name, MAP);
    EXPECT_FALSE(loaderShown());
    EXPECT_TRUE(rig->log.has("::[StateEngine]- no part class for chapter 2 part 0"));
}

// "next" on the last part of a chapter whose successor is not in the tables: the player
// lands on the map, where that part is open, instead of on a part with no panel.
TEST_F(StateEngineFlow, NextIntoAChapterOutsideTheTablesGoesToTheMap) {
    registerChapters({1});
    for (int part = 0; part < 7; ++part) rig->map().openNewPart(0, part);
    rig->playPart(0, 6);
    rig->engine().setState("prtcmpltd");
    rig->log.fresh();
    rig->engine().setState("hide");
    // From chapter 0 part 6 the next part is chapter 1 part 0, which has no class here. The old
    // part has already been left by then, so a screen has to be opened in its place.
    rig->engine().setState("nextgm", OpenGameParamVO{0, 6});
    ASSERT_TRUE(rig->until([&] { return rig->menuScreen() && rig->menuScreen()->name == MAP; }));
    EXPECT_EQ(rig->root().currentGameScreen, nullptr);
    // The test opened parts of chapter 0 only, so this record comes from the win itself.
    EXPECT_NE(rig->map().getUserLevelPart("partB1"), nullptr);
    EXPECT_FALSE(loaderShown());
    EXPECT_TRUE(rig->log.has("::[StateEngine]- no part class for chapter 1 part 0"));
}

TEST_F(StateEngineFlow, AChapterThatFailsToLoadReturnsToTheMainMenu) {
    // The second list names chapters whose load fails on a picture that does not exist. Unlike a
    // chapter outside the tables, which keeps the map, a failed load goes to the main menu.
    registerChapters({}, {0});
    rig->showMenu("pnmap");
    rig->engine().setState("pngame", OpenGameParamVO{0, 0});
    // The null check comes first because there may be no menu screen between the two.
    ASSERT_TRUE(rig->until([&] { return rig->menuScreen() && rig->menuScreen()->name == MAIN_MENU; }));
    EXPECT_FALSE(loaderShown());
    EXPECT_EQ(journal().count("made G00"), 0);
    bool named = false;
    // The message must name the file that failed, whatever the wording around it.
    for (const auto& line : rig->log.lines) named |= line.find("nosuchpicture.jpg") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(StateEngineFlow, AnArcadeThatFailsToLoadLeavesTheMainMenuShown) {
    StateEngineClasses classes = testClasses();
    // Replaced before the rig is rebuilt, because the rig takes the classes when it is
    // constructed.
    classes.arcadeGroups = [] {
        StateEngineClasses::ArcadeGroups groups;
        groups.backgroundName = "gmbgf10/backs/nosucharcade.jpg";
        groups.assets = std::make_shared<TKAssetsGroup>("aradelevel", "gamescreen");
        groups.assets->textures.emplace_back(groups.backgroundName);
        return groups;
    };
    rig.reset();
    rig = std::make_unique<SpineRig>(storage.path, classes);
    rig->showMenu("pnmnmn");
    TestMenuScreen* menu = rig->menuScreen();
    rig->engine().setState("pyarcade");
    for (int i = 0; i < 10; ++i) rig->frame();
    // Comparing pointers shows that it is the same menu object, not a new one built after the
    // failure.
    EXPECT_EQ(rig->menuScreen(), menu);
    EXPECT_TRUE(rig->root().hasScreen(MAIN_MENU));  // still the registered screen shown
    EXPECT_EQ(journal().count("dispose " + MAIN_MENU), 0);
    EXPECT_EQ(rig->root().currentGameScreen, nullptr);
    EXPECT_FALSE(loaderShown());
    bool named = false;
    for (const auto& line : rig->log.lines) named |= line.find("nosucharcade.jpg") != std::string::npos;
    EXPECT_TRUE(named);
}

// Leaving a chapter while it loads gives its load up (the chapter groups are removed), so
// its broken picture never fails behind the arcade's load, which shows as it should.
TEST_F(StateEngineFlow, AChapterLeftWhileItLoadsIsGivenUpAndLeavesTheNextLoadAlone) {
    StateEngineClasses classes = testClasses();
    classes.arcadeGroups = [] {
        StateEngineClasses::ArcadeGroups groups;
        groups.backgroundName = chapterPicture(1);
        groups.assets = std::make_shared<TKAssetsGroup>("aradelevel", "gamescreen");
        // These are pictures that do load, so a failure seen later could come only from the
        // chapter's broken one.
        for (int level = 0; level < 3; ++level) groups.assets->textures.emplace_back(chapterPicture(level));
        return groups;
    };
    rig.reset();
    rig = std::make_unique<SpineRig>(storage.path, classes);
    registerChapters({}, {0});
    rig->showMenu("pnmnmn");
    rig->engine().setState("pnmap");
    rig->until([&] { return rig->menuScreen() && rig->menuScreen()->name == MAP; });
    // Starts the load that is bound to fail, and the next state leaves it before a frame has run.
    rig->engine().setState("pngame", OpenGameParamVO{0, 0});
    rig->engine().setState("pnmnmn");
    rig->until([&] { return rig->menuScreen() && rig->menuScreen()->name == MAIN_MENU; });
    rig->engine().setState("pyarcade");
    EXPECT_TRUE(loaderShown()) << "the arcade loads behind the loading panel";
    ASSERT_TRUE(rig->until([&] { return rig->root().currentScreenName() == "arcadegame"; }));
    EXPECT_FALSE(loaderShown());
    for (int i = 0; i < 10; ++i) rig->frame();
    // Checked after the arcade has been up for some frames, so a late failure of the abandoned
    // chapter would be seen.
    for (const auto& line : rig->log.lines) EXPECT_EQ(line.find("nosuchpicture.jpg"), std::string::npos) << line;
    EXPECT_EQ(rig->root().currentScreenName(), "arcadegame");
}

TEST_F(StateEngineFlow, AMenuScreenThatFailsToLoadLeavesTheScreenShown) {
    StateEngineClasses classes = testClasses();
    classes.map.make = [] { return std::make_shared<TestMenuScreen>(MAP, "mbgffa01/nosuchmap.jpg"); };
    rig.reset();
    rig = std::make_unique<SpineRig>(storage.path, classes);
    rig->showMenu("pnmnmn");
    rig->engine().setState("pnmap");
    for (int i = 0; i < 10; ++i) rig->frame();
    ASSERT_NE(rig->menuScreen(), nullptr);
    EXPECT_EQ(rig->menuScreen()->name, MAIN_MENU);
    EXPECT_EQ(journal().count("dispose " + MAIN_MENU), 0);
    // The failed map is thrown away once, and the pending slot is empty again for the next screen.
    EXPECT_EQ(journal().count("dispose " + MAP), 1);
    EXPECT_EQ(rig->root().pendingScreen(), nullptr);
    EXPECT_EQ(rig->root().currentScreenName(), MAIN_MENU);
    EXPECT_TRUE(rig->root().hasScreen(MAIN_MENU));
    EXPECT_FALSE(loaderShown());
    bool named = false;
    for (const auto& line : rig->log.lines) named |= line.find("nosuchmap.jpg") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(StateEngineFlow, LeavingPlayForTheMenuStopsThePartAndReleasesTheChapter) {
    rig->playPart(0, 0);
    TestClassicScreen* screen = rig->storyScreen();
    journal().clear();
    rig->engine().setState("pnmnmn");
    // The part has to stop before the chapter's pictures are released, or it would go on running
    // without them.
    EXPECT_EQ(journal().events.front(), "pause G00");
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(rig->assets().getTexture(chapterPicture(0)), nullptr);
    EXPECT_EQ(rig->root().currentGameScreen, nullptr);
    EXPECT_EQ(rig->root().currentScreen().get(), screen);  // under the panel until the menu is ready
    ASSERT_TRUE(rig->until([&] { return rig->menuScreen() != nullptr; }));
    EXPECT_EQ(journal().count("dispose G00"), 1);
}

TEST_F(StateEngineFlow, ArcadeOpensPausesThroughItsHudAndRestartsOnTheSameBackground) {
    // Makes the arcade tutorial due, which brings its picture along with the arcade's load.
    rig->account().data().firstArcadeTuto = 1;
    rig->engine().setState("pyarcade");
    EXPECT_TRUE(loaderShown());
    ASSERT_TRUE(rig->until([&] { return rig->root().currentScreenName() == "arcadegame"; }));
    const std::string background = rig->engine().arcadeBackgroundName;
    EXPECT_NE(rig->assets().getTexture("ttfxbs1/tabtuto.atfsoli"), nullptr);
    // The arcade belongs to no chapter, so the chapter index is left alone.
    EXPECT_EQ(rig->engine().curLevelIndex, -1);

    journal().clear();
    rig->engine().setState("pause");
    rig->engine().setState("pause");
    // Unlike a story part, which ignores a second pause, the arcade passes both on to its HUD.
    EXPECT_EQ(journal().count("pause arcade menu"), 2);

    journal().clear();
    rig->engine().setState("restrarc");
    // A restart builds at once from what is loaded and keeps the background, where "pyarcade"
    // below goes through a load and picks another.
    EXPECT_EQ(journal().events.front(), "made arcade " + background);
    EXPECT_EQ(rig->engine().arcadeBackgroundName, background);

    rig->engine().setState("pyarcade");
    rig->until([&] { return !loaderShown(); });
    EXPECT_NE(rig->engine().arcadeBackgroundName, background);  // drawn anew

    rig->log.fresh();
    rig->engine().setState("savegame");  // the arcade HUD's save of a new best score
    EXPECT_TRUE(rig->log.has("::[AccountProxy]- game saved"));

    // Quitting stops the arcade layer before its pictures go, and hides it under the panel.
    display::DisplayObject* arcade = rig->root().currentScreen().get();
    journal().clear();
    rig->engine().setState("pnmnmn");
    EXPECT_EQ(journal().events.front(), "pause arcade layer");
    EXPECT_FALSE(arcade->visible());
    // The background's texture is released while the state is handled, before a frame runs.
    EXPECT_EQ(rig->assets().getTexture(rig->engine().arcadeBackgroundName), nullptr);
}

TEST_F(StateEngineFlow, AnArcadeLoadFinishedAfterLeavingBuildsNothing) {
    rig->showMenu("pnmnmn");
    rig->engine().setState("pyarcade");
    rig->engine().setState("pnmap");  // another screen asked for while the arcade loads
    for (int i = 0; i < 60; ++i) rig->frame();

    // The background's name is part of the event, so the count looks for the very arcade that was
    // asked for.
    EXPECT_EQ(journal().count("made arcade " + rig->engine().arcadeBackgroundName), 0);
    EXPECT_EQ(rig->root().currentGameScreen, nullptr);
    EXPECT_EQ(rig->assets().getTexture(rig->engine().arcadeBackgroundName), nullptr);
    ASSERT_NE(rig->menuScreen(), nullptr);
    EXPECT_EQ(rig->menuScreen()->name, MAP);
    EXPECT_FALSE(loaderShown());
}

// The next part from the pause panel and the arcade's restart build anew from what is
// loaded: the old plays stop (registrations stay), so the next resume brings none back.
TEST_F(StateEngineFlow, TheNextPartAndTheArcadeRestartStopTheOldPlays) {
    const std::string ambience = chapterAmbience(0);
    // One way of rebuilding play in place: the state sent, how to get into play first, and the
    // screen expected afterwards. For "nextgm" the parameter {0, 0} leads to part index 1, hence
    // "G01".
    struct Case {
        const char* state;
        std::function<void()> open;
        std::string builtScreen;
        std::any param;  // "nextgm" carries the part whose panel sent it
    } cases[] = {
        {"nextgm",
         [&] {
             rig->map().openNewPart(0, 1);
             rig->playPart(0, 0);
         },
         "G01", OpenGameParamVO{0, 0}},
        {"restrarc",
         [&] {
             rig->engine().setState("pyarcade");
             rig->until([&] { return rig->root().currentScreenName() == "arcadegame"; });
             // The previous case ended on the main menu, whose state drops the registrations, so
             // the ambience is registered again here.
             rig->sounds().addAmbianceSound(ambience);
         },
         "arcadegame", {}},
    };
    for (const Case& c : cases) {
        c.open();
        rig->sounds().playAmbience(ambience, true);
        ASSERT_TRUE(rig->until([&] { return playing(ambience); }, 10)) << c.state;
        rig->engine().setState("pause");
        journal().clear();
        rig->engine().setState(c.state, c.param);
        // Checked without running a frame, because both states build from what is already loaded.
        EXPECT_EQ(rig->root().currentScreenName(), c.builtScreen) << c.state;
        EXPECT_FALSE(loaderShown()) << c.state;
        rig->engine().setState("resm");
        rig->frame();
        EXPECT_FALSE(playing(ambience)) << c.state;
        // The play is gone but its registration is not, so the rebuilt screen can start the
        // ambience again.
        EXPECT_EQ(rig->sounds().soundCacheData().ambianceSounds.count(ambience), 1u) << c.state;
        rig->showMenu("pnmnmn");
    }
}

// Leaving play for a menu: "pnmnmn" drops every registration before the main menu
// registers its own; "pnmap" drops them after the map has registered its own, so only an
// effect still loading then comes back; "pnendast" drops none. All stop what plays.
TEST_F(StateEngineFlow, EachMenuStateDropsTheSoundsInItsOwnOrder) {
    const std::string music = "sounds/music/gameMusic.mp3";
    const std::string menuFx = "sounds/fx/froggreak.mp3";
    StateEngineClasses classes = testClasses();
    for (StateEngineClasses::ScreenClass* menu : {&classes.mainMenu, &classes.map}) {
        // The original maker is copied into the lambda before being replaced. Calling it through
        // the menu pointer instead would make the new maker call itself without end.
        menu->make = [make = menu->make, music, menuFx] {
            auto group = std::make_shared<GameSoundsGroup>();
            group->sounds.emplace_back(music, TKSoundManager::SOUND_MUSIC);
            group->sounds.emplace_back(menuFx, TKSoundManager::SOUND_FX);
            sendState("addSound", group);  // as the screen's constructor sends it
            return make();
        };
    }
    rig.reset();
    rig = std::make_unique<SpineRig>(storage.path, classes);

    struct Case {
        const char* state;
        std::string screen;
        // Which registrations should remain once the menu is up: the chapter's ambience, the
        // menu's music and the menu's effect. For "pnmap" the music is dropped after being
        // registered, while the effect returns when its load completes. The story end's maker is
        // not wrapped above, so it registers neither.
        bool chapterKept, musicKept, fxKept;
    } cases[] = {
        {"pnmnmn", MAIN_MENU, false, true, true},
        {"pnmap", MAP, false, false, true},
        {"pnendast", END_GAME, true, false, false},
    };
    const std::string ambience = chapterAmbience(0);
    for (const Case& c : cases) {
        rig->playPart(0, 0);
        rig->sounds().playAmbience(ambience, true);
        ASSERT_TRUE(rig->until([&] { return playing(ambience); }, 10)) << c.state;
        rig->engine().setState(c.state);
        // Stopping is common to the three states and happens at once, whatever they do with the
        // registrations.
        EXPECT_TRUE(rig->sounds().playingSounds().empty()) << c.state;
        ASSERT_TRUE(rig->until([&] { return rig->menuScreen() && rig->menuScreen()->name == c.screen; }));
        for (int i = 0; i < 5; ++i) rig->frame();  // effect loads still under way complete
        const auto& cache = rig->sounds().soundCacheData();
        EXPECT_EQ(cache.ambianceSounds.count(ambience), c.chapterKept ? 1u : 0u) << c.state;
        EXPECT_EQ(cache.musicSounds.count(music), c.musicKept ? 1u : 0u) << c.state;
        EXPECT_EQ(cache.fxSounds.count(menuFx), c.fxKept ? 1u : 0u) << c.state;
    }
}

TEST_F(StateEngineFlow, APlayScreenIsNamedByChapterAndPartIndex) {
    for (int level = 0; level <= 3; ++level) {
        for (int part = 0; part < GameGenerators::partCount(level); ++part) {
            rig->map().openNewPart(level, part);
        }
    }
    // Chapter index 3 and part index 9 give "G39": the name uses indexes from 0, although this is
    // the tenth part of the fourth chapter.
    rig->playPart(3, 9);
    ASSERT_NE(rig->storyScreen(), nullptr);
    EXPECT_EQ(rig->root().currentScreenName(), "G39");
    EXPECT_EQ(rig->root().currentGameScreen, rig->root().currentScreen());
}

TEST_F(StateEngineFlow, SoundGroupsRegisterByKindAndTheChaptersGoWithIt) {
    // Sent as a shared pointer, the one form "addSound" accepts. Each sound is then filed by its
    // kind.
    auto group = std::make_shared<GameSoundsGroup>();
    group->sounds.emplace_back(FX_SOUND, TKSoundManager::SOUND_FX);
    group->sounds.emplace_back("sounds/music/menu_music.mp3", TKSoundManager::SOUND_MUSIC);
    group->sounds.emplace_back(chapterAmbience(2), TKSoundManager::SOUND_AMBIENCE);
    group->sounds.emplace_back("sounds/interface/tab01.mp3", "soundinterface");  // not a kind it registers
    rig->engine().setState("addSound", group);
    rig->frame();
    const auto& cache = rig->sounds().soundCacheData();
    EXPECT_EQ(cache.fxSounds.count(FX_SOUND), 1u);
    EXPECT_EQ(cache.musicSounds.count("sounds/music/menu_music.mp3"), 1u);
    EXPECT_EQ(cache.ambianceSounds.count(chapterAmbience(2)), 1u);
    // The unknown kind is skipped without stopping the rest of the group from being registered.
    EXPECT_TRUE(cache.soundInterface.empty());

    rig->playPart(2, 0);
    rig->engine().setState("removecgma");
    rig->engine().setState("rCentSonds");
    EXPECT_EQ(rig->assets().getTexture(chapterPicture(2)), nullptr);
    EXPECT_EQ(rig->sounds().soundCacheData().ambianceSounds.count(chapterAmbience(2)), 0u);
    // Dropping the pictures and sounds does not reset the chapter index, so the index alone does
    // not prove that a chapter is loaded.
    EXPECT_EQ(rig->engine().curLevelIndex, 2);
}

TEST_F(StateEngineFlow, APartParameterIsRequired) {
    rig->showMenu("pnmap");
    journal().clear();
    // Three things that must change nothing: a missing parameter, one of the wrong type, and a
    // state name the engine does not know.
    rig->engine().setState("pngame");
    rig->engine().setState("restrt", std::string("G00"));
    rig->engine().setState("no such state");
    EXPECT_TRUE(journal().events.empty());
    EXPECT_EQ(rig->menuScreen()->name, MAP);
}

}  // namespace
}  // namespace spinetest
