// The main menu and the story map played through the built game: every tap lands on the
// centre of a button found in the display-tree dump of the frame before.
#include "tests/e2e/Game.hpp"
#include "tests/e2e/SavedProgress.hpp"
#include "tests/e2e/StoryMap.hpp"

namespace {

using e2e::Dump;
using e2e::Game;
using e2e::Picture;
using e2e::Shown;
namespace fs = std::filesystem;

bool logged(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

using e2e::storymap::island;
using e2e::storymap::kIslands;

// A swipe over the picture of `land`, above its part buttons, by `dx` pixels.
std::string swipe(int frame, const Shown& land, int dx) {
    const int x = land.centreX(), y = int(land.y + land.h * 0.3);
    return std::to_string(frame) + " drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) +
           " " + std::to_string(y) + " 10\n";
}

TEST_F(Game, OnTheMainMenuTheSettingsBarTogglesTheMutesAndTheCreditsOpenAndClose) {
    const Dump menu = look(120);
    ASSERT_TRUE(menu.has("MainMenuScreen")) << last.dump;
    EXPECT_FALSE(menu.has("LoadingPanelVC"));
    // The splash covers everything while it is up, so a frame unlike the first shows it gone.
    const std::string menuShot = last.screenshot;
    EXPECT_FALSE(look(0).has("MainMenuScreen"));
    EXPECT_FALSE(menuShot.empty());
    EXPECT_TRUE(menuShot != last.screenshot) << "the splash still covers the main menu";

    // The bar is closed: its switches lie left of the strip it shows them in.
    const Shown* bar = menu.find("SettingsBarVC");
    const Shown* music = menu.find("CheckButtonVC", "music");
    ASSERT_TRUE(bar && music);
    EXPECT_LE(music->x + music->w, bar->x);

    // The settings button opens the bar; the social button asks the host for the game's
    // page (a headless run only logs it).
    ASSERT_TRUE(tapOn(120, menu.find("Button", "settings")));
    ASSERT_TRUE(tapOn(130, menu.find("Button", "facebook")));
    const Dump open = look(170);
    EXPECT_TRUE(logged(last.log, "open URL (not opened in a headless run): ")) << last.log;
    for (const char* name : {"music", "fx"}) {
        const Shown* button = open.find("CheckButtonVC", name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->within(*open.find("SettingsBarVC"))) << name << " is not shown in the open bar";
        EXPECT_TRUE(button->onScreen(1136, 768)) << name;
    }
    EXPECT_TRUE(open.textured("#MuteMusicButton") && open.textured("#MuteGameSounds")) << last.dump;

    // Each switch shows its muted picture after one tap and its first picture after a second.
    ASSERT_TRUE(tapOn(170, open.find("CheckButtonVC", "music")));
    ASSERT_TRUE(tapOn(180, open.find("CheckButtonVC", "fx")));
    const Dump muted = look(210);
    EXPECT_TRUE(muted.textured("#MuteMusicButton_x")) << last.dump;
    EXPECT_TRUE(muted.textured("#MuteGameSounds_x")) << last.dump;
    ASSERT_TRUE(tapOn(210, muted.find("CheckButtonVC", "music")));
    ASSERT_TRUE(tapOn(220, muted.find("CheckButtonVC", "fx")));
    const Dump restored = look(250);
    EXPECT_TRUE(restored.textured("#MuteMusicButton") && restored.textured("#MuteGameSounds")) << last.dump;
    EXPECT_FALSE(restored.textured("_x"));

    // The info button opens the credits; their back button closes them.
    ASSERT_TRUE(tapOn(250, restored.find("Button", "info")));
    const Dump credits = look(300);
    ASSERT_TRUE(credits.has("CreditPopup")) << last.dump;
    EXPECT_TRUE(logged(last.log, "Api State Pushed : admobH\u0131deBanner"));
    const Dump popup = credits.inside(credits.find("CreditPopup"));
    const Shown* back = popup.textured("#quitButton");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->onScreen(1136, 768));
    const std::string beforeClose = input;
    ASSERT_TRUE(tapOn(300, back));
    const Dump closed = look(340);
    EXPECT_FALSE(closed.has("CreditPopup")) << last.dump;
    EXPECT_TRUE(closed.has("MainMenuScreen"));
    EXPECT_TRUE(logged(last.log, "Api State Pushed : admobShowbottomBanner"));

    // BACK with the credits open closes them and the game goes on.
    input = beforeClose + "300 key back\n";
    const Dump backed = look(340);
    EXPECT_EQ(last.status, 0);
    EXPECT_FALSE(backed.has("CreditPopup")) << last.dump;
    EXPECT_TRUE(backed.has("MainMenuScreen")) << "BACK on the credits left the game";

    // BACK on the menu itself leaves the game at once: the run ends before its last frame.
    input += "340 key back\n";
    look(400);
    EXPECT_EQ(last.status, 0);
    EXPECT_TRUE(last.dump.empty()) << "the game was still running 60 frames after BACK";
    EXPECT_TRUE(logged(last.log, "BACK not handled: leaving the game"));
}

TEST_F(Game, OnTheMapTheStripSlidesBetweenIslandsAndQuitReturnsToTheMenu) {
    ASSERT_TRUE(tapOn(120, look(120).find("Button", "story")));
    const Dump map = look(240);
    ASSERT_TRUE(map.has("MapScreen")) << last.dump;
    ASSERT_EQ(map.all("MapLevelIslandTM").size(), 6u);

    // A first run: island A carries its seven parts, part 1 open with a score of 0, the rest locked.
    const Shown* a = island(map, 0);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->onScreen(1136, 768));
    const Dump onA = map.inside(a);
    const auto parts = onA.all("PartButtonTM");
    ASSERT_EQ(parts.size(), 7u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto pieces = onA.children(parts[i]);
        ASSERT_EQ(pieces.size(), 5u);  // up state, picture, lock icon, caption, score
        const bool open = i == 0;
        EXPECT_EQ(pieces[2].visible, !open) << "lock icon of part " << i + 1;
        EXPECT_EQ(pieces[3].visible, open) << "caption of part " << i + 1;
        EXPECT_EQ(pieces[3].text, open ? "1" : "") << "part " << i + 1;
        EXPECT_EQ(pieces[4].text, open ? "0" : "") << "score of part " << i + 1;
    }
    const Shown* panel = map.find("PropertiesPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible);
    const Dump title = map.inside(panel);
    ASSERT_TRUE(title.find("TextField"));
    EXPECT_EQ(title.find("TextField")->text, "tadpole");
    // Islands B to F are locked: a lock picture and no part buttons.
    for (int i = 1; i < 6; ++i) {
        const Dump land = map.inside(island(map, i));
        EXPECT_TRUE(land.textured("kilit.atfsoli")) << kIslands[i];
        EXPECT_FALSE(land.has("PartButtonTM")) << kIslands[i];
    }
    const double colourOfA = Picture(last.screenshot).colourfulness(*onA.textured(kIslands[0]));

    // A swipe to the left brings island B, grey, where A was; its title is not shown.
    input += swipe(240, *a, -400);
    const Dump nextIsland = look(300);
    const Shown* b = island(nextIsland, 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x, a->x);
    EXPECT_LT(island(nextIsland, 0)->x + island(nextIsland, 0)->w, 0);
    EXPECT_FALSE(nextIsland.find("PropertiesPanel")->visible);
    const double colourOfB = Picture(last.screenshot).colourfulness(*nextIsland.inside(b).textured(kIslands[1]));
    EXPECT_GT(colourOfA, 60) << "island A should be in colour";
    EXPECT_LT(colourOfB, 25) << "a locked island should be desaturated";

    // A swipe to the right brings island A back, titled.
    input += swipe(300, *b, 400);
    const Dump back = look(360);
    EXPECT_EQ(island(back, 0)->x, a->x);
    EXPECT_TRUE(back.find("PropertiesPanel")->visible);

    // The quit button returns to the main menu (BACK does too: see StartAndSaveTest).
    ASSERT_TRUE(tapOn(360, back.find("Button", "quit")));
    const Dump quit = look(480);
    EXPECT_TRUE(quit.has("MainMenuScreen")) << last.dump;
    EXPECT_FALSE(quit.has("MapScreen"));
}

TEST_F(Game, TheSameScriptAndSeedGiveTheSamePicturesAndTree) {
    ASSERT_TRUE(tapOn(120, look(120).find("Button", "story")));
    const Dump map = look(240);
    ASSERT_TRUE(map.has("MapScreen"));
    input += swipe(240, *island(map, 0), -300);
    fs::remove_all(storage);
    look(270);  // in the middle of the slide
    const e2e::GameRun first = last;
    fs::remove_all(storage);
    look(270);
    ASSERT_FALSE(first.screenshot.empty());
    EXPECT_TRUE(first.screenshot == last.screenshot) << "two runs drew different pictures";
    EXPECT_EQ(first.dump, last.dump);
    EXPECT_EQ(first.log, last.log);
}

TEST_F(Game, OnEveryScreenSizeTheButtonsAreOnScreenAndTheStoryButtonOpensTheMap) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1136, 768}, Size{1280, 720}, Size{2340, 1080}, Size{800, 480}}) {
        const std::string flags = "--size " + std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(flags);
        fs::remove_all(storage);
        input.clear();
        const Dump menu = look(120, flags);
        for (const char* name : {"story", "arcade", "facebook", "settings"}) {
            const Shown* button = menu.find("Button", name);
            ASSERT_TRUE(button) << name << "\n" << last.dump;
            EXPECT_TRUE(button->onScreen(size.width, size.height)) << name << " at " << button->x << "," << button->y;
        }
        ASSERT_TRUE(tapOn(120, menu.find("Button", "story")));
        const Dump map = look(240, flags);
        ASSERT_TRUE(map.has("MapScreen")) << "the story button at its dumped centre did not open the map";
        const Shown* quit = map.find("Button", "quit");
        ASSERT_TRUE(quit);
        EXPECT_TRUE(quit->onScreen(size.width, size.height));
        const Dump onA = map.inside(island(map, 0));
        const auto parts = onA.all("PartButtonTM");
        EXPECT_EQ(parts.size(), 7u);
        for (const Shown* part : parts)
            EXPECT_TRUE(part->onScreen(size.width, size.height)) << "part button at " << part->x << "," << part->y;
        ASSERT_TRUE(tapOn(240, quit));
        EXPECT_TRUE(look(360, flags).has("MainMenuScreen")) << "the quit button did not lead to the menu";
    }
}

TEST_F(Game, OnAWideScreenASwipeBegunOnTheNextIslandsEdgeTurnsOnePage) {
    // At 2340 x 1080 the whole safe area is shown and the edge of island B peeks in at the
    // right beside island A; a swipe from there brings B, not the island after it.
    const std::string flags = "--size 2340x1080";
    ASSERT_TRUE(tapOn(120, look(120, flags).find("Button", "story")));
    const Dump map = look(240, flags);
    const Shown* b = island(map, 1);
    ASSERT_TRUE(b);
    ASSERT_LT(b->x + 20, 2340) << "island B does not show at the right edge";
    input += "240 drag " + std::to_string(int(b->x) + 20) + " 600 " + std::to_string(int(b->x) - 580) + " 600 10\n";
    const Dump turned = look(320, flags);
    EXPECT_EQ(island(turned, 1)->x, island(map, 0)->x) << "the strip did not stop at island B";
    EXPECT_EQ(turned.inside(turned.find("PropertiesPanel")).find("TextField")->text, "on the road");
}

TEST_F(Game, ARestoredSaveShowsTheMapAsItWasLeft) {
    ASSERT_TRUE(tapOn(120, look(120).find("Button", "story")));
    EXPECT_TRUE(logged(last.log, "first game user data has been created"));
    fs::remove_all(storage);
    const Dump fresh = look(240);
    ASSERT_TRUE(fresh.has("MapScreen"));
    const std::string freshDump = last.dump;

    // The save is there now: the same map, read back from it.
    look(240);
    EXPECT_TRUE(logged(last.log, "::[AccountProxy]- Game loaded"));
    EXPECT_FALSE(logged(last.log, "first game user data has been created"));
    EXPECT_EQ(last.dump, freshDump);

    // Progress further on: chapter A finished, part 1 with 4321 and the others with 100 to 600,
    // chapter B opened at B1.
    using e2e::progress::chapter;
    using e2e::progress::part;
    std::string partsOfA = part("partA1", R"("completed")", 4321);
    for (int i = 2; i <= 7; ++i) partsOfA += ", " + part("partA" + std::to_string(i), R"("completed")", (i - 1) * 100);
    const std::string hex =
        e2e::progress::encodedHex(dir, e2e::progress::map(chapter("levelA", partsOfA) + ", " +
                                                          chapter("levelB", part("partB1", "null", 0))));
    ASSERT_FALSE(hex.empty());
    sql("UPDATE usermapdata SET mapdata = x'" + hex + "' WHERE id = 1");

    const Dump later = look(240);
    EXPECT_FALSE(logged(last.log, "damaged")) << last.log;
    const Dump onA = later.inside(island(later, 0));
    const auto parts = onA.all("PartButtonTM");
    ASSERT_EQ(parts.size(), 7u) << last.dump;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(onA.children(parts[i])[3].text, std::to_string(i + 1));
        EXPECT_EQ(onA.children(parts[i])[4].text, i == 0 ? "4321" : std::to_string(i * 100));
    }
    const Dump onB = later.inside(island(later, 1));
    EXPECT_FALSE(onB.textured("kilit.atfsoli")) << "chapter B was opened";
    const auto partsOfB = onB.all("PartButtonTM");
    ASSERT_EQ(partsOfB.size(), 9u);
    EXPECT_EQ(onB.children(partsOfB[0])[3].text, "1");
    EXPECT_FALSE(onB.children(partsOfB[1])[3].visible);
    EXPECT_TRUE(later.inside(island(later, 2)).textured("kilit.atfsoli"));
}

}  // namespace

// The first part opens from the map: the map goes and the part's play screen shows.
// (A part whose chapter is not built yet keeps the map: the map's own flow tests show it.)
TEST_F(Game, TheFirstPartOpensFromTheMap) {
    ASSERT_TRUE(tapOn(120, look(120).find("Button", "story")));
    const Dump map = look(240);
    const Shown* a = island(map, 0);
    ASSERT_TRUE(a);
    const Dump onA = map.inside(a);
    const auto parts = onA.all("PartButtonTM");
    ASSERT_FALSE(parts.empty());
    ASSERT_TRUE(tapOn(240, parts[0]));
    const Dump play = look(360);
    EXPECT_FALSE(play.has("MapScreen")) << last.dump;
    EXPECT_TRUE(play.has("LevelAPartA")) << last.dump;
    EXPECT_FALSE(logged(last.log, "no part class")) << last.log;
}
