// Chapter A's parts played through the built game by the test player of the end-to-end
// tests, on a small screen (the game is the same in game units, with fewer pixels to draw;
// at this size the HUD still leaves the frog's head free), on a save whose tutorial has
// been seen. A play can be stopped on the frame before its part ends, the frame whose pass
// completes the part and saves it, and then let go.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/account/ProgressCodec.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "tests/crashsave/SaveFile.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryMap.hpp"
#include "tests/e2e/StoryPlayer.hpp"

namespace crashsave {

namespace fs = std::filesystem;
using e2e::Dump;
using e2e::RunnerSession;
using e2e::Shown;

inline constexpr int kW = 320, kH = 216;
inline const std::string kSize = std::to_string(kW) + "x" + std::to_string(kH);

// The frames of a launch that plays a part: the menu is looked at, STORY tapped, the map
// looked at, the part's button tapped, the part looked at; the pulls follow.
inline constexpr std::uint64_t kMenuFrame = 120, kMapFrame = 240, kPartFrame = 300;
// The HUD's figures.
struct Hud {
    int secondsLeft = 0, score = 0, goal = 0;
    static Hud of(const Dump& d) {
        using e2e::PartScene;
        return {PartScene::hudField(d, 1), PartScene::hudField(d, 3), PartScene::hudField(d, 4)};
    }
};

inline bool panelUp(const Dump& d) {
    const Shown* panel = d.find("PausePanelVC");
    return panel && panel->visible;
}
inline bool completedPanelUp(const Dump& d) {
    if (!panelUp(d)) return false;
    const Dump panel = d.inside(d.find("PausePanelVC"));  // held while its objects are read
    const Shown* heading = panel.textured("#levelCompletedCap");
    return heading && heading->visible;
}

// Where the taps go at this size, read once from a run.
struct Layout {
    Shown story;
    std::vector<Shown> parts;  // chapter A's part buttons, in part order
};

// The save a player has who completed chapter A's parts before `part` and has seen the
// tutorial: made by a first run in `storage`, then given that progress.
inline bool prepareSave(const fs::path& dir, const fs::path& storage, int part) {
    fs::create_directories(storage);
    {
        RunnerSession first(dir, {"--storage", storage.string(), "--size", kSize});
        if (first.finish(2) != 0) return false;
    }
    VisitedMapDataVO tree;
    auto chapter = std::make_shared<UserLevelDataVO>();
    chapter->name = "levelA";
    for (int p = 0; p <= part; ++p) {
        auto record = std::make_shared<UserLevelPartDataVO>();
        record->name = "partA" + std::to_string(p + 1);
        if (p < part) record->status = MapStatuses::COMPLETED, record->score = 500 + p;
        chapter->parts.push_back(record);
    }
    tree.userMapLevelData.push_back(chapter);
    return SaveFile(storage).write("UPDATE usermapdata SET mapdata = ?1, firstTuto = 0 WHERE id = 1",
                                   ProgressCodec().encode(tree));
}

// Launches the game on `storage` (its standard error, the log, lands in dir/runner-err.txt
// as it is written) and goes through the menu and the map into `part`; the run waits at
// kPartFrame. False, with the reason in `why`, when a screen did not come.
inline bool openPart(RunnerSession& run, const Layout& layout, int part, std::string& why) {
    const Dump menu = run.look(kMenuFrame);
    if (!menu.has("MainMenuScreen")) return why = "no main menu at start: " + run.error(), false;
    run.tap(kMenuFrame + 1, &layout.story);
    if (!run.look(kMapFrame).has("MapScreen")) return why = "no map: " + run.error(), false;
    run.tap(kMapFrame + 1, &layout.parts[std::size_t(part)]);
    if (!run.look(kPartFrame).has("ClassicGameScreen")) return why = "the part did not open: " + run.error(), false;
    return true;
}

inline std::vector<std::string> sessionFlags(const fs::path& storage) {
    return {"--storage", storage.string(), "--size", kSize, "--frames", std::to_string(kPartFrame + 70 * 60)};
}

// Reads the layout from a run on a prepared save in `dir`.
inline std::optional<Layout> readLayout(const fs::path& dir, std::string& why) {
    const fs::path storage = dir / "storage";
    if (!prepareSave(dir, storage, 0)) return why = "cannot prepare a save", std::nullopt;
    RunnerSession run(dir, sessionFlags(storage));
    Layout layout;
    const Dump menu = run.look(kMenuFrame);
    const Shown* story = menu.find("Button", "story");
    if (!story) return why = "no STORY button: " + run.lastDump(), std::nullopt;
    layout.story = *story;
    run.tap(kMenuFrame + 1, story);
    layout.parts = e2e::storymap::partButtons(run.look(kMapFrame), 0);
    if (layout.parts.size() != 7) return why = "no chapter A buttons: " + run.lastDump(), std::nullopt;
    run.finish(run.frame());
    return layout;
}

// Plays the part the run is in with the test player until a few seconds are left, then
// goes on frame by frame until the countdown changes, which gives the clock's phase: the
// frame whose pass ends the part. The run waits on the frame before it. None when the part
// was not playing all along.
inline std::optional<std::uint64_t> playToTheLastFrame(RunnerSession& run) {
    e2e::StoryPlayer player(run, {kW, kH});
    // A turn looks at its first frames and may end two seconds later: it stops in time.
    while (player.turn() && Hud::of(player.last).secondsLeft > 6) {
    }
    std::uint64_t f = run.frame();
    Dump d = run.look(f);
    const int shown = Hud::of(d).secondsLeft;
    if (!e2e::PartScene::playing(d) || shown < 2) return std::nullopt;
    while (Hud::of(d).secondsLeft == shown && !panelUp(d) && f < kPartFrame + 62 * 60) d = run.look(++f);
    const int now = Hud::of(d).secondsLeft;
    if (panelUp(d) || now != shown - 1) return std::nullopt;
    const std::uint64_t end = f + std::uint64_t(now) * 60;
    if (panelUp(run.look(end - 1))) return std::nullopt;
    return end;
}

}  // namespace crashsave
