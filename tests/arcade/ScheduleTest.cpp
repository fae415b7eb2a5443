// The arcade's schedule: its 76 rows, the end of a stage and the building of the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "game/arcade/level/stage/StageStoryManager.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/arcade/ArcadeRig.hpp"

using arcadetest::ArcadeRig;

namespace {
// The schedule as the game's designers wrote it: stage, stop, then count: shortest–longest
// wait for each kind in the order the layer creates them; a dash creates none.
const char* const kSchedule = R"rows(
| 0 | 70 | 1: 50–200 | — | — | — | — | — |
| 1 | 150 | 3: 50–150 | — | — | — | — | — |
| 2 | 250 | 3: 50–150 | 1: 150–1000 | — | — | — | — |
| 3 | 250 | 5: 50–200 | — | — | — | — | — |
| 4 | 200 | 3: 50–150 | — | — | — | — | 1: 250–800 |
| 5 | 350 | 3: 30–170 | 1: 150–1000 | — | — | — | 1: 200–750 |
| 6 | 350 | 4: 20–150 | — | — | — | — | 1: 150–750 |
| 7 | 400 | 5: 20–150 | 1: 150–1200 | — | — | — | 1: 150–750 |
| 8 | 400 | 3: 30–150 | 1: 150–1200 | — | — | — | 1: 120–700 |
| 9 | 410 | 4: 5–150 | 1: 150–1200 | — | — | — | 1: 110–650 |
| 10 | 700 | 6: 5–150 | 1: 150–1200 | — | — | — | 1: 100–650 |
| 11 | 550 | 6: 5–150 | 1: 150–1200 | — | — | — | 2: 100–650 |
| 12 | 400 | 8: 5–150 | 1: 150–1200 | — | — | — | 3: 100–650 |
| 13 | 300 | 2: 5–150 | 1: 150–1200 | — | 1: 200–800 | — | 1: 150–700 |
| 14 | 350 | 2: 15–150 | 1: 150–1200 | — | 2: 150–800 | — | 3: 150–700 |
| 15 | 550 | 3: 100–400 | 1: 150–1200 | — | 3: 150–800 | — | 2: 100–700 |
| 16 | 600 | 3: 300–900 | 1: 150–1600 | — | 3: 150–800 | 1: 250–800 | 2: 100–700 |
| 17 | 600 | 3: 300–1000 | 1: 150–1200 | — | 2: 150–700 | 2: 150–700 | 2: 100–700 |
| 18 | 500 | 4: 300–1000 | 1: 150–1200 | — | 1: 150–700 | 3: 150–700 | 3: 100–650 |
| 19 | 100 | 4: 300–1000 | 1: 150–1200 | 1: 250–900 | 1: 150–700 | 2: 150–700 | 2: 100–650 |
| 20 | 500 | 3: 300–1000 | 1: 150–1200 | 1: 150–800 | 1: 150–700 | 2: 150–700 | 2: 70–600 |
| 21 | 600 | 2: 300–1000 | 1: 150–1200 | 2: 150–800 | 1: 150–700 | 2: 150–700 | 2: 70–600 |
| 22 | 800 | 4: 300–1000 | 1: 150–1200 | 2: 100–700 | 1: 150–800 | 2: 150–800 | 2: 80–600 |
| 23 | 500 | 3: 300–1000 | 1: 150–1200 | 2: 50–700 | 2: 150–900 | 2: 100–900 | 4: 80–550 |
| 24 | 550 | 6: 300–1000 | 1: 150–1200 | 3: 50–750 | 2: 150–900 | 2: 100–900 | 3: 70–700 |
| 25 | 650 | — | 1: 150–1200 | 3: 50–750 | — | 3: 100–900 | 3: 70–700 |
| 26 | 550 | — | 1: 100–1200 | 3: 50–750 | — | 4: 50–900 | 3: 20–700 |
| 27 | 550 | — | 1: 100–1200 | 4: 20–600 | 1: 100–900 | 4: 50–900 | 3: 20–600 |
| 28 | 550 | — | 1: 150–1200 | 5: 20–600 | 1: 100–900 | 4: 50–900 | 4: 0–600 |
| 29 | 450 | 1: 250–1000 | 1: 150–1200 | 3: 10–500 | 2: 100–900 | — | 4: 0–400 |
| 30 | 450 | 6: 250–1000 | 1: 150–1200 | 3: 10–500 | 2: 100–900 | — | 5: 0–300 |
| 31 | 450 | 6: 250–1000 | 1: 150–1200 | 5: 10–500 | 2: 100–900 | 2: 50–900 | 5: 0–400 |
| 32 | 1450 | 1: 250–1000 | 1: 150–1200 | 5: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–400 |
| 33 | 1500 | 1: 250–1000 | 1: 150–1200 | 6: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–400 |
| 34 | 1500 | 6: 250–1000 | 1: 150–1400 | 7: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–400 |
| 35 | 1200 | 6: 250–1000 | 1: 150–1200 | 7: 10–500 | 2: 100–900 | 2: 50–900 | 7: 0–400 |
| 36 | 1200 | 1: 250–1000 | 1: 150–1400 | 4: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–400 |
| 37 | 1300 | 5: 250–1000 | 1: 150–1400 | 4: 10–500 | 6: 100–900 | 9: 50–900 | 7: 0–400 |
| 38 | 70 | 1: 50–200 | — | — | — | — | — |
| 39 | 150 | 2: 50–200 | — | — | — | — | — |
| 40 | 300 | 3: 50–200 | — | — | — | — | — |
| 41 | 300 | 5: 50–200 | — | — | — | — | — |
| 42 | 200 | 3: 50–200 | — | — | — | — | 1: 250–800 |
| 43 | 400 | 3: 30–170 | — | — | — | — | 1: 200–750 |
| 44 | 1000 | 6: 20–150 | — | — | — | — | 1: 150–750 |
| 45 | 500 | 5: 20–150 | — | — | — | — | 1: 150–750 |
| 46 | 550 | 3: 30–150 | 1: 150–1200 | — | — | — | 1: 120–700 |
| 47 | 550 | 6: 5–150 | 1: 150–1200 | — | — | — | 1: 110–650 |
| 48 | 1000 | 6: 5–150 | 1: 150–1200 | — | — | — | 1: 100–650 |
| 49 | 650 | 6: 5–150 | 1: 150–1200 | — | — | — | 2: 100–650 |
| 50 | 400 | 8: 5–150 | 1: 150–1200 | — | — | — | 3: 100–650 |
| 51 | 300 | 1: 5–150 | 1: 150–1200 | — | 1: 200–800 | — | 1: 150–700 |
| 52 | 350 | 6: 15–150 | 1: 150–1200 | — | 2: 150–800 | — | 3: 150–700 |
| 53 | 1450 | 3: 100–400 | 1: 150–1200 | — | 3: 150–800 | — | 2: 100–700 |
| 54 | 1000 | 3: 300–900 | 1: 150–1600 | — | 3: 150–800 | 1: 250–800 | 2: 100–700 |
| 55 | 1000 | 6: 300–1000 | 1: 150–1200 | — | 2: 150–700 | 2: 150–700 | 2: 100–700 |
| 56 | 1000 | 4: 300–1000 | 1: 150–1200 | — | 1: 150–700 | 3: 150–700 | 3: 100–650 |
| 57 | 100 | 4: 300–1000 | 1: 150–1200 | 1: 250–900 | 1: 150–700 | 2: 150–700 | 2: 100–650 |
| 58 | 1000 | 6: 300–1000 | 1: 150–1200 | 1: 150–800 | 1: 150–700 | 2: 150–700 | 2: 70–600 |
| 59 | 600 | 6: 300–1000 | 1: 150–1200 | 2: 150–800 | 1: 150–700 | 2: 150–700 | 2: 70–600 |
| 60 | 1000 | 4: 300–1000 | 1: 150–1200 | 2: 100–700 | 1: 150–800 | 2: 150–800 | 2: 80–600 |
| 61 | 500 | 3: 300–1000 | 1: 150–1200 | 2: 50–700 | 2: 150–900 | 2: 100–900 | 4: 80–550 |
| 62 | 550 | 6: 300–1000 | 1: 150–1200 | 3: 50–750 | 2: 150–900 | 2: 100–900 | 3: 70–700 |
| 63 | 650 | — | 1: 150–1200 | 3: 50–750 | — | 3: 100–900 | 3: 70–700 |
| 64 | 550 | — | 1: 100–1200 | 3: 50–750 | — | 4: 50–900 | 3: 20–700 |
| 65 | 550 | — | 1: 100–1200 | 4: 20–600 | 1: 100–900 | 4: 50–900 | 3: 20–600 |
| 66 | 550 | — | 1: 150–1200 | 5: 20–600 | 1: 100–900 | 4: 50–900 | 4: 0–600 |
| 67 | 450 | 1: 250–1000 | 1: 150–1200 | 3: 10–500 | 2: 100–900 | — | 4: 0–400 |
| 68 | 450 | 6: 250–1000 | 1: 150–1200 | 3: 10–500 | 2: 100–900 | — | 5: 0–300 |
| 69 | 450 | 6: 250–1000 | 1: 150–1200 | 5: 10–500 | 2: 100–900 | 2: 50–900 | 5: 0–300 |
| 70 | 1450 | 6: 250–1000 | 1: 150–1200 | 5: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–300 |
| 71 | 1500 | 6: 250–1000 | 1: 150–1200 | 6: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–300 |
| 72 | 1500 | 6: 250–1000 | 1: 150–1400 | 7: 10–500 | 2: 100–900 | 2: 50–900 | 6: 0–300 |
| 73 | 1200 | 6: 250–1000 | 1: 150–1200 | 7: 10–500 | 2: 100–900 | 2: 50–900 | 7: 0–300 |
| 74 | 1200 | 1: 250–1000 | 1: 150–1400 | 4: 10–500 | 2: 100–900 | 2: 50–900 | 8: 0–300 |
| 75 | 1300 | 5: 250–1000 | 1: 150–1400 | 4: 10–500 | 6: 100–900 | 9: 50–900 | 8: 0–300 |
)rows";

// The schedule's columns: each kind's name and its entry in a stage.
const std::vector<std::pair<std::string, StoryStageParams StoryStage::*>> kColumns = {
    {"afly01", &StoryStage::afly01}, {"aGoldFly", &StoryStage::aGoldFly},
    {"afly02", &StoryStage::afly02}, {"afly03", &StoryStage::afly03},
    {"afly04", &StoryStage::afly04}, {arcadetest::kBees, &StoryStage::arcadeHunter01}};

// One line of the written schedule in a form that can be compared with the table and with the
// characters on the scene.
struct Row {
    int stage = 0;
    int stop = 0;
    std::map<std::string, StoryStageParams> kinds;  // only the kinds the stage creates
};

// Reads the schedule text into rows, in the order written. A cell that is missing or isn't a
// number where a stage or stop belongs throws, which fails the calling test rather than skipping
// the row.
std::vector<Row> writtenRows() {
    std::vector<Row> rows;
    std::istringstream in(kSchedule);
    std::string line;
    // Matches "count: shortest–longest" with the same long dash as the text. A cell holding only a
    // dash doesn't match, and that is how an absent kind is recognised.
    const std::regex cell(R"((\d+): (\d+)–(\d+))");
    while (std::getline(in, line)) {
        // The raw string starts with a line break, so the first line read is empty.
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::string c;
        // Dropping the leading bar keeps an empty cell from coming first; the cutting below strips
        // one space from each side and would throw on an empty cell. The closing bar yields no
        // further cell, so a row gives eight: stage, stop and six kinds.
        std::istringstream split(line.substr(1));
        while (std::getline(split, c, '|')) cells.push_back(c.substr(1, c.size() - 2));
        Row row;
        row.stage = std::stoi(cells.at(0));
        row.stop = std::stoi(cells.at(1));
        // The kinds start at the third cell, hence k + 2, and kColumns must keep the order of the
        // text. Row 0 becomes stage 0, stop 70 and a single entry, afly01 with 1, 50 and 200.
        for (std::size_t k = 0; k < kColumns.size(); ++k) {
            std::smatch m;
            // The whole cell has to match. An unmatched one leaves no entry in the map, not an
            // entry with a count of 0, and the comparisons by kind rely on that.
            if (std::regex_match(cells.at(k + 2), m, cell)) {
                row.kinds[kColumns[k].first] = StoryStageParams(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]));
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The test characters on the scene, counted by kind.
std::map<std::string, int> onScene(const ArcadeRig& r) {
    // Only kinds that are present get an entry, so the result can be compared directly with
    // counts(), which leaves out absent kinds too.
    std::map<std::string, int> kinds;
    for (const auto& prey : r.level->hunts) {
        // Prey that isn't a test character is left out of the count, but the check of its parent
        // below still applies to it.
        if (const auto* test = dynamic_cast<const arcadetest::TestPrey*>(prey.get())) {
            // The kind is the part of the tag before '#', so characters of one kind add up under
            // one key.
            ++kinds[test->tag.substr(0, test->tag.find('#'))];
        }
        EXPECT_EQ(prey->parent(), r.level->flysHolder.get());
    }
    // Bees are counted by the size of their own list. Without the check for an empty list, a stage
    // without bees would get a zero entry and no longer equal its row.
    if (!r.level->hunters.empty()) kinds[arcadetest::kBees] = int(r.level->hunters.size());
    return kinds;
}

// Reduces a row to kind and count, dropping the waits, which can't be read off the characters on
// the scene.
std::map<std::string, int> counts(const Row& row) {
    std::map<std::string, int> kinds;
    for (const auto& [kind, params] : row.kinds) kinds[kind] = params.count;
    return kinds;
}

// Wakes the first prey at the tap point and catches it with the score just below the
// stage's limit, so that the catch ends the stage.
void catchAcrossTheLimit(ArcadeRig& r, int limit) {
    // Needs at least one prey in the list, as at(0) throws on an empty one. Each row of the
    // schedule has afly01 or aGoldFly, so a stage never consists of bees alone.
    auto prey = std::dynamic_pointer_cast<arcadetest::TestPrey>(r.level->hunts.at(0));
    ASSERT_TRUE(prey);
    prey->asleep = false;
    // Puts the prey under the coming tap, inside the box the tongue catches in.
    ArcadeRig::centreOn(*prey, 570, 300);
    // A stage ends only above its limit, so the catch must go at least one point past it. For
    // stage 0 with limit 70 the score is set to 46, and 46 + 25 = 71.
    r.hud->score_ = limit - 24;  // the catch brings 25
    r.tapAt(570, 300);
    // Runs the shot to its end, so that the catch has been scored and the tongue is free for the
    // next tap when the caller goes on.
    r.untilHome();
}
}  // namespace

// The text and the table are two separate copies of the schedule, so a change to a stage has to be
// made in both.
TEST(ArcadeSchedule, EveryRowAsWritten) {
    const auto written = writtenRows();
    const auto& table = StageStoryManager::table();
    // Both sizes are asserted first because the loop uses one index for the two lists.
    ASSERT_EQ(written.size(), 76u);
    ASSERT_EQ(table.size(), 76u);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const Row& row = written[i];
        const StoryStage& stage = table[i];
        EXPECT_EQ(row.stage, int(i));
        EXPECT_EQ(stage.stop, row.stop) << "stage " << i;
        // The entry is a pointer to a member, so stage.*entry picks the field of the table that
        // belongs to this column.
        for (const auto& [kind, entry] : kColumns) {
            const auto found = row.kinds.find(kind);
            if (found == row.kinds.end()) {
                // A dash gives no waits to compare, so only the count has to be 0.
                EXPECT_EQ((stage.*entry).count, 0) << "stage " << i << " " << kind;
            } else {
                EXPECT_EQ(stage.*entry, found->second) << "stage " << i << " " << kind;
            }
        }
    }
}

TEST(ArcadeSchedule, AKindWithoutAnEntryCreatesNone) {
    const StoryStage stage(70, {{PreyKind::Afly01, StoryStageParams(1, 50, 200)}});
    EXPECT_EQ(stage.afly01, StoryStageParams(1, 50, 200));
    EXPECT_EQ(stage.aGoldFly, StoryStageParams());
    // The default entry has a count of 0 but waits of 10 and 100, so an absent kind is told by its
    // count and not by its waits.
    EXPECT_EQ(StoryStageParams(), StoryStageParams(0, 10, 100));
    EXPECT_EQ(stage.params(PreyKind::Avf01).count, 0) << "a story kind has no entry";
}

TEST(ArcadeSchedule, TheFirstStageEndsAboveSeventyAndNotAtSeventy) {
    ArcadeRig r;
    r.open();
    // The limit itself still belongs to the stage: 70 changes nothing, and 71 is the first score
    // that ends it.
    r.level->storyMan->score(70);
    EXPECT_EQ(r.level->inStoryIndex, 0);
    r.level->storyMan->score(71);
    EXPECT_EQ(r.level->inStoryIndex, 1);
    // Every character was asleep: all have left, and stage 1 stands.
    EXPECT_EQ(r.level->storyMan->currentStageIndex, 1);
    EXPECT_EQ(onScene(r), (std::map<std::string, int>{{"afly01", 3}}));
    EXPECT_TRUE(r.rig.logged("has been removed from flyholder"));
}

// Two indexes are followed here: inStoryIndex moves on as soon as the limit is passed, while
// currentStageIndex waits until the old stage's characters have left.
TEST(ArcadeSchedule, AFlyingCharacterHoldsTheNextStageUntilItsLifeEnds) {
    ArcadeRig r;
    r.open();
    r.level->storyMan->getStoryStage(5);  // three crossing flies, a gold fly, a bee
    r.level->storyMan->score(0);
    auto flyer = std::dynamic_pointer_cast<arcadetest::TestPrey>(r.level->hunts.at(0));
    // An awake character isn't taken off when the stage ends, so this one alone keeps the next
    // stage from being built.
    flyer->asleep = false;
    // Stage 5 has a stop of 350, so counted from 0 both 1000 and the later 1100 lie well past its
    // limit.
    r.level->storyMan->score(1000);
    EXPECT_EQ(r.level->hunts.size(), 1u) << "the asleep ones left at once, the flyer is marked";
    EXPECT_EQ(r.level->storyMan->currentStageIndex, 5);
    // A catch while the stage ends scores and announces the same end again.
    r.level->storyMan->score(1100);
    // Still 6 and not 7: announcing the same end twice must not skip a stage.
    EXPECT_EQ(r.level->inStoryIndex, 6);
    // The last character leaves within this call, and stage 6 is built at once, without a frame
    // being run.
    flyer->dead();
    EXPECT_EQ(r.level->storyMan->currentStageIndex, 6);
}

TEST(ArcadeSchedule, PastTheLastStageTheLastRepeats) {
    ArcadeRig r;
    r.open(ArcadeCharacterFactory{});
    // The table ends at index 75, so 76 is the first index past it. The address check below shows
    // that the table's own last entry is returned, not a copy.
    const StoryStage& last = r.level->storyMan->getStoryStage(76);
    EXPECT_EQ(r.level->storyMan->currentStageIndex, 75);
    EXPECT_EQ(&last, &StageStoryManager::table().back());
    EXPECT_TRUE(r.rig.logged("new prolonged stage story created : 75"));
}

TEST(ArcadeSchedule, TheScoreWalksThroughEveryStageAndEachStagesCharactersComeOnTheScene) {
    ArcadeRig r;
    r.open();
    const auto written = writtenRows();
    // The score starts at 0, so the first limit is simply stage 0's stop. With the catch ending at
    // 71, the next limit becomes 71 + 150 = 221.
    int limit = written[0].stop;
    // Goes four stages beyond the 76 rows; for those, std::min holds the expected row and index at
    // 75, the row that repeats.
    for (int stage = 0; stage < 80; ++stage) {
        const Row& row = written[std::size_t(std::min(stage, 75))];
        ASSERT_EQ(r.level->storyMan->currentStageIndex, std::min(stage, 75));
        EXPECT_EQ(onScene(r), counts(row)) << "stage " << stage;
        catchAcrossTheLimit(r, limit);
        // The next limit counts from the score when the next stage was built.
        limit = r.score() + written[std::size_t(std::min(stage + 1, 75))].stop;
    }
    EXPECT_TRUE(r.rig.logged("new prolonged stage story created : 75"));
}

TEST(ArcadeSchedule, DisposalBuildsNoStage) {
    ArcadeRig r;
    r.open();
    // Follows the order of leaving the screen: first off the parent, then disposed. Stage 0's
    // characters go with the layer, and their leaving must not count as the end of the stage.
    r.level->removeFromParent();
    r.level->dispose();
    EXPECT_FALSE(r.rig.logged("new stage story created : 1"));
    EXPECT_TRUE(r.level->hunts.empty());
    // Lets go of the rig's reference while the rest of the rig still exists.
    r.level.reset();
}

// Taking the holder apart sends a removal for each member; with both lists already empty
// (as at the last member's leaving) a listener still live would build a stage on a layer
// being disposed. None is built.
TEST(ArcadeSchedule, DisposalWithBothListsEmptyBuildsNoStage) {
    ArcadeRig r;
    r.open();
    // Counts the starts in the log instead of asking whether there is one, so starts logged before
    // the disposal don't matter.
    auto started = [&] {
        return std::count_if(r.rig.log.begin(), r.rig.log.end(), [](const std::string& line) {
            return line.find("** new story has been started **") != std::string::npos;
        });
    };
    const auto before = started();
    // With an empty holder no removal would be sent, and the test would pass without trying
    // anything.
    ASSERT_GT(r.level->flysHolder->numChildren(), 0);
    // Clears only the lists; the characters stay children of the holder. That gives removals
    // during disposal while both lists are already empty.
    r.level->hunts.clear();
    r.level->hunters.clear();
    r.level->removeFromParent();
    r.level->dispose();
    EXPECT_EQ(started(), before);
    EXPECT_TRUE(r.level->hunts.empty());
    r.level.reset();
}

// The same walk with the game's own characters, each stage ended by a catch that passes
// its limit: a stage's kinds come on the scene in its row's numbers, asleep, each in the
// holder and in the per-frame list; once a catch ends it, the next one comes when the
// last of them has left (those born meanwhile finish their lives first), and nothing of
// the old stage stays behind. The catch is of a test fly put at the tap point beside them.
TEST(ArcadeSchedule, TheScoreWalksThroughEveryStageWithTheGamesOwnCharacters) {
    // A fixed seed makes the random draws repeat from run to run. It is set before the level
    // opens, since opening already creates stage 0's characters.
    RandomGenerator::seed(76);
    ArcadeRig r;
    r.open(ArcadeCharacterFactory::standard());
    const auto written = writtenRows();
    auto built = [&] { return int(std::count_if(r.rig.log.begin(), r.rig.log.end(), [](const std::string& line) {
                           return line.find("** new story has been started **") != std::string::npos;
                       })); };
    int limit = written[0].stop;
    for (int stage = 0; stage < 80; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Row& row = written[std::size_t(std::min(stage, 75))];
        ASSERT_EQ(r.level->storyMan->currentStageIndex, std::min(stage, 75));
        EXPECT_EQ(arcadetest::kindsOnScene(*r.level), counts(row));
        // Weak references let the test follow the old characters without keeping them alive.
        std::vector<std::weak_ptr<CharacterBase>> old;
        // Both lists are copied into vectors of the base type, so one loop can check prey and bees
        // alike.
        for (const auto& list : {std::vector<std::shared_ptr<CharacterBase>>(r.level->hunts.begin(), r.level->hunts.end()),
                                 std::vector<std::shared_ptr<CharacterBase>>(r.level->hunters.begin(), r.level->hunters.end())}) {
            for (const auto& c : list) {
                EXPECT_EQ(c->liveMode, LiveModes::SLEEPING) << c->className();
                EXPECT_EQ(c->parent(), r.level->flysHolder.get()) << c->className();
                EXPECT_TRUE(c->inUpdates()) << c->className();
                old.push_back(c);
            }
        }
        const int buildsBefore = built();
        // Added after the kinds have been compared with the row, so that it isn't counted among
        // the stage's own characters.
        auto target = r.addPrey("target");
        target->asleep = false;
        ArcadeRig::centreOn(*target, 570, 300);
        // A score equal to the limit doesn't end the stage yet, so the end has to come from a
        // catch.
        r.hud->score_ = limit;  // any catch passes it
        int frames = 0;
        // Stops at the frame in which a new start is logged. The bound of 9000 frames turns a
        // stage that never ends into a failure instead of an endless loop.
        for (; built() == buildsBefore && frames < 9000; ++frames) {
            const bool targetOn = std::find(r.level->hunts.begin(), r.level->hunts.end(), target) != r.level->hunts.end();
            // Taps again whenever the tongue is home and the frog isn't stunned, as taps are
            // ignored otherwise. Once the target has left the list the tapping stops, and the
            // frames only let the remaining characters finish.
            if (targetOn && !r.level->shoted && !r.level->frog->damaged) r.tapAt(570, 300);
            r.rig.frame();
        }
        // Asserted rather than expected, because each later pass starts from the stage built here.
        ASSERT_GT(built(), buildsBefore) << "no next stage after " << frames << " frames: " << r.level->hunts.size()
                                         << " prey, " << r.level->hunters.size() << " bees";
        EXPECT_GT(r.level->storyMan->score(), limit);
        // An old character may end in two ways: already destroyed, so that lock() gives null, or
        // still held somewhere but out of both the scene and the per-frame list.
        for (const auto& gone : old) {
            const auto c = gone.lock();
            if (c) {
                EXPECT_TRUE(!c->parent() && !c->inUpdates()) << c->className() << " of the old stage stayed";
            }
        }
        // No frame has run since the one that built the next stage, so this score is the base for
        // its limit.
        limit = r.score() + written[std::size_t(std::min(stage + 1, 75))].stop;
    }
    // Shows that the walk really went beyond the table and reached the repeated last stage.
    EXPECT_TRUE(r.rig.logged("new prolonged stage story created : 75"));
}
