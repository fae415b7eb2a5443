// The moments between two screens, played through the built game: BACK while the next
// screen is on its way, and the game losing focus while a part or the arcade loads.
#include <algorithm>

#include "tests/e2e/Game.hpp"

namespace {

using e2e::Dump;
using e2e::Game;
using e2e::Shown;

const std::string kSize = "--size 568x384";

bool panelShown(const Dump& dump, const std::string& cls) {
    const Shown* panel = dump.find(cls);
    return panel && dump.shown(panel);
}

// The seconds the story HUD shows: the text beside its watch.
std::string storyClock(const Dump& dump) {
    const Shown* hud = dump.find("InGameControlVC");
    if (!hud) return "";
    const std::vector<Shown> row = dump.children(hud);
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        if (row[i].texture.ends_with("#countDownWatch")) return row[i + 1].text;
    }
    return "";
}

class ScreenChange : public Game {
protected:
    // A save past its first-run tutorials, so that a part and the arcade open straight into play.
    void SetUp() override {
        Game::SetUp();
        play("2 quit\n");
        sql("UPDATE usermapdata SET firstTuto = 0, firstArcadeTuto = 0 WHERE id = 1");
    }

    // The input that opens chapter A's first part from the main menu, its button lifted on
    // frame 201.
    std::string openFirstPart() {
        input.clear();
        if (!tapOn(120, look(120, kSize).find("Button", "story"))) return "";
        if (!tapOn(200, look(200, kSize).find("PartButtonTM"))) return "";
        return input;
    }
};

// The main menu is shown and idle: it is up, with nothing over or under it on the way.
bool mainMenuIdle(const Dump& dump) {
    if (!dump.has("MainMenuScreen")) return false;
    for (const char* other : {"LoadingPanelVC", "MapScreen", "ArcadeGameScreen", "ClassicGameScreen"}) {
        if (dump.has(other)) return false;
    }
    return true;
}

// A way a screen is left: BACK is tried on frame `first` (the one after the state is sent,
// or the start-up's first) and on each of the next ones, `frames` in all.
struct Leaving {
    const char* name;
    int first, frames;
    const char* next;  // where it leads
    bool menuComes;    // the idle main menu comes up within those frames
};

void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class BackBetweenScreens : public ScreenChange, public ::testing::WithParamInterface<Leaving> {
protected:
    // The input that sends the screen on its way, from a fresh start.
    std::string leave(const std::string& name) {
        if (name == "startup") return "";
        if (name == "quit") {
            input = openFirstPart() + "260 key back\n";
            return tapOn(300, look(300, kSize).find("Button", "quit")) ? input : "";
        }
        input.clear();
        return tapOn(120, look(120, kSize).find("Button", name == "story" ? "story" : "arcade")) ? input : "";
    }
};

// Once a screen has sent where to go, BACK is the game's until the next screen is shown;
// only the main menu, shown and idle, lets BACK leave the game. On each of the ten frames
// after STORY, ARCADE or the pause panel's "quit" is lifted, and on the start-up's first
// frames, BACK leaves exactly when the frame before showed the idle main menu (the screen
// that came up takes it as it takes BACK).
TEST_P(BackBetweenScreens, LeavesTheGameOnlyFromTheIdleMainMenu) {
    const Leaving& c = GetParam();
    const std::string leaving = leave(c.name);
    ASSERT_TRUE(leaving.empty() == (std::string(c.name) == "startup")) << "nothing to tap";
    const int later = c.first + c.frames + 60;
    // What each frame showed without the BACK.
    std::string script = leaving;
    for (int frame = std::max(c.first - 1, 0); frame < c.first + c.frames; ++frame) {
        script += std::to_string(frame) + " dump at" + std::to_string(frame) + ".txt\n";
    }
    play(script + std::to_string(later) + " dump dump.txt\n" + std::to_string(later + 1) + " quit\n", kSize);
    ASSERT_TRUE(Dump(e2e::slurp(dir / "dump.txt")).has(c.next)) << c.name << " leads nowhere";
    std::vector<bool> idleBefore;
    for (int frame = c.first; frame < c.first + c.frames; ++frame) {
        idleBefore.push_back(mainMenuIdle(Dump(e2e::slurp(dir / ("at" + std::to_string(frame - 1) + ".txt")))));
    }
    EXPECT_EQ(std::count(idleBefore.begin(), idleBefore.end(), true) > 0, c.menuComes);

    for (int frame = c.first; frame < c.first + c.frames; ++frame) {
        input = leaving + std::to_string(frame) + " key back\n";
        look(later, kSize);
        const bool leaves = idleBefore[std::size_t(frame - c.first)];
        EXPECT_EQ(last.status, 0) << c.name;
        EXPECT_EQ(last.dump.empty(), leaves) << "BACK on frame " << frame << " after " << c.name;
        EXPECT_EQ(last.log.find("BACK not handled: leaving the game") != std::string::npos, leaves)
            << c.name << " frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenChange, BackBetweenScreens,
                         ::testing::Values(Leaving{"startup", 0, 4, "MainMenuScreen", true},
                                           Leaving{"story", 122, 10, "MapScreen", false},
                                           Leaving{"arcade", 122, 10, "ArcadeGameScreen", false},
                                           Leaving{"quit", 302, 10, "MainMenuScreen", true}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// A part or the arcade that comes up while the game is away, or after it went away during
// the load, starts paused under its pause panel, its clock stopped, as play paused by
// losing focus does; it stays so once focus is back, until the player resumes.
TEST_F(ScreenChange, PlayThatComesUpAfterFocusWasLostInItsLoadStartsPaused) {
    const std::string part = openFirstPart();
    ASSERT_FALSE(part.empty());
    input.clear();
    ASSERT_TRUE(tapOn(120, look(120, kSize).find("Button", "arcade")));
    const std::string arcade = input;

    struct Case {
        std::string name, input;
        int sent;  // the frame the load starts on
        std::string panel;
        int activated;  // frames after the deactivation
    } cases[] = {
        {"part, back during the load", part, 201, "PausePanelVC", 0},
        {"part, back once it is up", part, 201, "PausePanelVC", 60},
        {"arcade, back during the load", arcade, 121, "ArcadePausePanelVC", 0},
        {"arcade, back once it is up", arcade, 121, "ArcadePausePanelVC", 60},
    };
    for (const Case& c : cases) {
        // Focus goes on the frame the load starts, after the tap that started it.
        input = c.input + std::to_string(c.sent) + " deactivate\n" + std::to_string(c.sent + c.activated) +
                " activate\n" + std::to_string(c.sent + 100) + " dump first.txt\n";
        const Dump paused = look(c.sent + 220, kSize);
        const Dump first(e2e::slurp(dir / "first.txt"));
        ASSERT_TRUE(paused.has(c.panel)) << c.name << "\n" << last.dump;
        EXPECT_TRUE(panelShown(first, c.panel)) << c.name;
        EXPECT_TRUE(panelShown(paused, c.panel)) << c.name;
        EXPECT_EQ(storyClock(first), storyClock(paused)) << c.name << ": the clock went on";
    }

    // Without the focus lost, the part comes up playing and its clock counts.
    input = part;
    const Dump playing = look(421, kSize);
    EXPECT_FALSE(panelShown(playing, "PausePanelVC"));
    input = part + "301 dump first.txt\n";
    look(421, kSize);
    EXPECT_NE(storyClock(Dump(e2e::slurp(dir / "first.txt"))), storyClock(Dump(last.dump)));
}

}  // namespace
