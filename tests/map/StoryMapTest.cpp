/*
 * Checks the story's built-in map and the progress a player makes through it, with a proxy made
 * fresh in each test. Two structures run side by side: the map itself, read from XML into
 * gameMapLevelData, and the tree of opened chapters and parts in visitedMapData. The map has to be
 * loaded first, because opening, scoring and repairing all measure the tree against its order.
 * openNewPart extends the tree without gaps, while VisitedMapRepair cuts a damaged one back to the
 * part that still follows the map. Parts are addressed either by name or by zero-based chapter and
 * part indices.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/VisitedMapRepair.hpp"
#include "data/map/model/MapStatuses.hpp"

namespace {

// Calls initialize() directly, so a test gets the loaded map without touching the facade's shared
// proxy table. The progress tree is still empty at this point; tests that need an opened part
// assign firstRunTree themselves.
MapProxy registeredMap() {
    MapProxy proxy;
    proxy.initialize();
    return proxy;
}

// The defaults, an empty status and a score of 0, match what openNewPart gives a newly opened
// part. This free function builds a detached record, unlike the proxy's partRecord, which looks
// one up in the tree.
std::shared_ptr<UserLevelPartDataVO> partRecord(std::string name, std::string status = "", int score = 0) {
    auto part = std::make_shared<UserLevelPartDataVO>();
    part->name = std::move(name);
    part->status = std::move(status);
    part->score = score;
    return part;
}

// The names of the tree, chapter by chapter.
std::vector<std::vector<std::string>> namesOf(const VisitedMapDataVO& tree) {
    // Each row starts with the chapter's name and goes on with its parts, so {"levelA", "partA1"}
    // is one chapter with one part. Records are dereferenced unchecked, so a tree with null
    // entries must be repaired before it is passed here.
    std::vector<std::vector<std::string>> names;
    for (const auto& chapter : tree.userMapLevelData) {
        names.push_back({chapter->name});
        for (const auto& part : chapter->parts) names.back().push_back(part->name);
    }
    return names;
}

}  // namespace

TEST(StoryMap, ChaptersAsBuiltIn) {
    MapProxy proxy = registeredMap();
    struct Chapter { const char* name; const char* title; double lockX, lockY; std::size_t parts; } chapters[] = {
        {"levelA", "tadpole", 0, 0, 7},     {"levelB", "on the road", 40, 180, 9}, {"levelC", "captivity", 40, 220, 9},
        {"levelD", "escape", 38, 175, 10},  {"levelE", "ordeal", 38, 200, 9},      {"levelF", "the dirty", 38, 130, 10},
    };
    const auto& map = proxy.data().gameMapLevelData;
    // Stops the test on a wrong count, since the loop below indexes six chapters without a bounds
    // check.
    ASSERT_EQ(map.size(), 6u);
    for (std::size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(map[c].name, chapters[c].name);
        EXPECT_EQ(map[c].title, chapters[c].title);
        EXPECT_EQ(map[c].lockPosX, chapters[c].lockX) << map[c].name;
        EXPECT_EQ(map[c].lockPosY, chapters[c].lockY) << map[c].name;
        EXPECT_EQ(map[c].parts.size(), chapters[c].parts) << map[c].name;
    }
    // Loading the map opens nothing by itself: progress stays empty until a tree is assigned or a
    // part is added.
    EXPECT_TRUE(proxy.data().visitedMapData.userMapLevelData.empty());
}

TEST(StoryMap, EveryPartAsBuiltIn) {
    MapProxy proxy = registeredMap();
    // The first two columns are zero-based indices, so {3, 9} is partD10, the tenth part of the
    // fourth chapter. A change to the built-in map must be repeated here and in the chapter table
    // of the test above.
    struct Part { std::size_t chapter, index; const char* name; const char* title; double x, y; int goal; } parts[] = {
        {0, 0, "partA1", "A1", 29, 241, 500},
        {0, 1, "partA2", "A2", 133, 323, 500},
        {0, 2, "partA3", "A3", 244, 354, 500},
        {0, 3, "partA4", "A4", 367, 359, 500},
        {0, 4, "partA5", "A5", 490, 359, 550},
        {0, 5, "partA6", "A6", 619, 354, 550},
        {0, 6, "partA7", "A7", 737, 327, 550},
        {1, 0, "partB1", "B1", 17, 92, 600},
        {1, 1, "partB2", "B2", 40, 205, 600},
        {1, 2, "partB3", "B3", 150, 232, 600},
        {1, 3, "partB4", "B4", 270, 235, 600},
        {1, 4, "partB5", "B5", 378, 232, 600},
        {1, 5, "partB6", "B6", 491, 226, 600},
        {1, 6, "partB7", "B7", 604, 220, 600},
        {1, 7, "partB8", "B8", 715, 235, 600},
        {1, 8, "partB9", "B9", 825, 223, 150},
        {2, 0, "partC1", "C1", 17, 192, 700},
        {2, 1, "partC2", "C2", 40, 305, 700},
        {2, 2, "partC3", "C3", 150, 332, 700},
        {2, 3, "partC4", "C4", 270, 335, 700},
        {2, 4, "partC5", "C5", 378, 332, 700},
        {2, 5, "partC6", "C6", 491, 326, 700},
        {2, 6, "partC7", "C7", 604, 320, 700},
        {2, 7, "partC8", "C8", 715, 335, 700},
        {2, 8, "partC9", "C9", 825, 323, 700},
        {3, 0, "partD1", "D1", 17, 122, 700},
        {3, 1, "partD2", "D2", 40, 235, 700},
        {3, 2, "partD3", "D3", 150, 262, 750},
        {3, 3, "partD4", "D4", 270, 265, 750},
        {3, 4, "partD5", "D5", 378, 262, 750},
        {3, 5, "partD6", "D6", 491, 256, 750},
        {3, 6, "partD7", "D7", 604, 250, 750},
        {3, 7, "partD8", "D8", 715, 235, 750},
        {3, 8, "partD9", "D9", 825, 243, 750},
        {3, 9, "partD10", "D10", 850, 137, 700},
        {4, 0, "partE1", "E1", 17, 112, 700},
        {4, 1, "partE2", "E2", 40, 225, 700},
        {4, 2, "partE3", "E3", 150, 252, 700},
        {4, 3, "partE4", "E4", 270, 285, 700},
        {4, 4, "partE5", "E5", 378, 295, 700},
        {4, 5, "partE6", "E6", 491, 276, 700},
        {4, 6, "partE7", "E7", 604, 240, 700},
        {4, 7, "partE8", "E8", 715, 255, 700},
        {4, 8, "partE9", "E9", 825, 243, 700},
        {5, 0, "partF1", "F1", 17, 92, 750},
        {5, 1, "partF2", "F2", 40, 205, 750},
        {5, 2, "partF3", "F3", 150, 232, 750},
        {5, 3, "partF4", "F4", 270, 235, 750},
        {5, 4, "partF5", "F5", 378, 232, 700},
        {5, 5, "partF6", "F6", 491, 226, 700},
        {5, 6, "partF7", "F7", 604, 220, 700},
        {5, 7, "partF8", "F8", 715, 235, 700},
        {5, 8, "partF9", "F9", 825, 223, 700},
        {5, 9, "partF10", "F10", 850, 107, 700},
    };
    std::size_t total = 0;
    for (const auto& expected : parts) {
        // at() throws on a missing chapter or part, which fails the test instead of reading out of
        // bounds.
        const auto& part = proxy.data().gameMapLevelData.at(expected.chapter).parts.at(expected.index);
        EXPECT_EQ(part.name, expected.name);
        EXPECT_EQ(part.title, expected.title) << expected.name;
        EXPECT_EQ(part.x, expected.x) << expected.name;
        EXPECT_EQ(part.y, expected.y) << expected.name;
        EXPECT_EQ(part.goal, expected.goal) << expected.name;
        ++total;
    }
    // Counts the rows of this table, not the parts of the map. The chapter test fixes the map's
    // sizes at 7 + 9 + 9 + 10 + 9 + 10 = 54, so the two together show that no part goes unchecked.
    EXPECT_EQ(total, 54u);
}

// The reader goes by nesting depth: root, chapter, a container, then parts. Here the elements are
// called m, c, parts, p and q, and both p and q are read as parts.
TEST(StoryMap, ReaderTakesAnyElementNamesAndDefaultsAbsentAttributes) {
    MapProxy proxy;
    ASSERT_TRUE(proxy.parseMap(R"(<?xml version="1.0"?><m><c name="levelA" lockPosY= "12"><parts>)"
                               R"(<p name="partA1" x="1.5"/><!-- note --><q title="A2" goal="30"/></parts></c></m>)"));
    const auto& map = proxy.data().gameMapLevelData;
    ASSERT_EQ(map.size(), 1u);
    // An absent text attribute reads as an empty string and an absent number as 0. The space after
    // the equals sign of lockPosY does not stop its 12 from being read.
    EXPECT_EQ(map[0].title, "");
    EXPECT_EQ(map[0].lockPosX, 0);
    EXPECT_EQ(map[0].lockPosY, 12);
    // The XML comment between the two elements is not counted as a part.
    ASSERT_EQ(map[0].parts.size(), 2u);
    EXPECT_EQ(map[0].parts[0].x, 1.5);
    EXPECT_EQ(map[0].parts[0].goal, 0);
    EXPECT_EQ(map[0].parts[1].name, "");
    EXPECT_EQ(map[0].parts[1].goal, 30);
    // A failed parse returns false and also drops the chapter read before it, so callers cannot
    // count on the earlier map surviving.
    EXPECT_FALSE(proxy.parseMap("<broken"));
    EXPECT_TRUE(proxy.data().gameMapLevelData.empty());
}

TEST(StoryMap, GoalsAndNames) {
    MapProxy proxy = registeredMap();
    EXPECT_EQ(proxy.getLevelPartGoal("partB9"), 150);
    EXPECT_EQ(proxy.getLevelPartGoal("partF10"), 700);
    // An unknown part has a goal of 0, while the chapter lookup below answers with an empty
    // optional.
    EXPECT_EQ(proxy.getLevelPartGoal("partZ1"), 0);
    EXPECT_EQ(proxy.getLevelNameFromPartName("partD10"), "levelD");
    EXPECT_EQ(proxy.getLevelNameFromPartName("partZ1"), std::nullopt);
    // A1 to A4 ask for 500 each and A5 to A7 for 550, which makes 3650 for the chapter.
    EXPECT_EQ(proxy.getTotalLevelGoal(proxy.data().gameMapLevelData[0]), 4 * 500 + 3 * 550);
}

TEST(StoryProgress, NextPartCrossesChaptersAfterTheirLastPart) {
    MapProxy proxy = registeredMap();
    // Chapter A has seven parts, so index 6 is its last and {0, 6} leads to {1, 0}. After the
    // final part the answer is {6, 0}, which names no chapter on the map, so isLastPart has to be
    // asked to recognise the story's end.
    struct Case { int level, part; OpenGameParamVO next; } cases[] = {
        {0, 6, {1, 0}}, {1, 8, {2, 0}}, {2, 8, {3, 0}}, {3, 9, {4, 0}}, {4, 8, {5, 0}},
        {3, 4, {3, 5}}, {0, 0, {0, 1}}, {5, 9, {6, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(proxy.getNextPart(c.level, c.part), c.next) << c.level << "," << c.part;
    EXPECT_TRUE(proxy.isLastPart(5, 9));
    EXPECT_FALSE(proxy.isLastPart(5, 8));
    // E9 ends its chapter but not the story, so isLastPart must look at the chapter index as well.
    EXPECT_FALSE(proxy.isLastPart(4, 8));
}

// A part's record is found by its chapter and part index and keeps what a win wrote in it
// when it is opened again or the parts after it open.
TEST(StoryProgress, OpeningKeepsWhatARecordHolds) {
    MapProxy proxy = registeredMap();
    proxy.data().visitedMapData = VisitedMapRepair::firstRunTree(proxy.data().gameMapLevelData);
    EXPECT_EQ(namesOf(proxy.data().visitedMapData), (std::vector<std::vector<std::string>>{{"levelA", "partA1"}}));
    EXPECT_EQ(proxy.getStoryTotalScore(), 0);
    // partA2 is on the map but not yet opened, so the lookups by name and by index both give null.
    EXPECT_EQ(proxy.getUserLevelPart("partA2"), nullptr);
    EXPECT_EQ(proxy.partRecord({0, 1}), nullptr);

    // The pointer is the tree's own record, not a copy: the status and score written through it
    // below are what the proxy later adds up.
    auto played = proxy.partRecord({0, 0});
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played, proxy.getUserLevelPart("partA1"));
    played->status = MapStatuses::COMPLETED;
    played->score = 620;
    proxy.openNewPart(0, 1);
    // Opening A1 a second time must leave the same object in place; a fresh record would lose the
    // 620 points.
    proxy.openNewPart(0, 0);
    EXPECT_EQ(proxy.partRecord({0, 0}), played);
    EXPECT_EQ(played->score, 620);
    EXPECT_EQ(played->status, MapStatuses::COMPLETED);

    // Indices 2 to 6 complete chapter A, so that B1 is the next part in order. Opening it also
    // creates the record of chapter B.
    for (int p = 2; p < 7; ++p) proxy.openNewPart(0, p);
    proxy.openNewPart(1, 0);
    EXPECT_EQ(proxy.getUserLastLevelIndex(), 1);
    auto b1 = proxy.partRecord({1, 0});
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->name, "partB1");
    EXPECT_EQ(b1->score, 0);
    EXPECT_EQ(b1->status, "");
    b1->score = 700;
    proxy.openNewPart(1, 0);
    EXPECT_EQ(b1->score, 700);
    // 620 from A1 and 700 from B1; the other opened parts still hold 0.
    EXPECT_EQ(proxy.getStoryTotalScore(), 1320);
    EXPECT_EQ(proxy.getUserLevelIndex("levelB"), 1);
    // levelC is on the map, but -1 means it has no record in the progress tree.
    EXPECT_EQ(proxy.getUserLevelIndex("levelC"), -1);
    EXPECT_EQ(proxy.getUserLevel("levelB")->parts.size(), 1u);
    // The first two cases are one past the last opened chapter and one past the last opened part;
    // the other two are negative indices, which must be rejected before they index anything.
    for (const OpenGameParamVO& outside : {OpenGameParamVO{2, 0}, OpenGameParamVO{1, 1}, OpenGameParamVO{-1, 0},
                                           OpenGameParamVO{0, -1}}) {
        EXPECT_EQ(proxy.partRecord(outside), nullptr) << outside.levelNumber << "," << outside.partNumber;
    }
}

// Scores read back from a doctored save add up to the largest int instead of overflowing.
TEST(StoryProgress, TotalsStopAtTheLargestInt) {
    MapProxy proxy = registeredMap();
    proxy.data().visitedMapData = VisitedMapRepair::firstRunTree(proxy.data().gameMapLevelData);
    // A second record is needed, because one score at the limit could not push the sum beyond it.
    proxy.openNewPart(0, 1);
    proxy.partRecord({0, 0})->score = std::numeric_limits<int>::max();
    proxy.partRecord({0, 1})->score = std::numeric_limits<int>::max();
    EXPECT_EQ(proxy.getStoryTotalScore(), std::numeric_limits<int>::max());
    EXPECT_EQ(proxy.getLevelTotalScore(*proxy.getUserLevel("levelA")), std::numeric_limits<int>::max());
}

// A part that would leave a gap in the tree is refused instead of written past the end.
TEST(StoryProgress, OpeningOutOfOrderIsRefused) {
    MapProxy proxy = registeredMap();
    proxy.data().visitedMapData = VisitedMapRepair::firstRunTree(proxy.data().gameMapLevelData);
    // Each call breaks the order differently: index 3 skips A2 and A3, {2, 0} skips chapter B,
    // chapter 6 is past the map's end, chapter A has no index 7, and -1 is negative. All leave the
    // tree as it was.
    proxy.openNewPart(0, 3);
    proxy.openNewPart(2, 0);
    proxy.openNewPart(6, 0);
    proxy.openNewPart(0, 7);
    proxy.openNewPart(-1, 0);
    EXPECT_EQ(namesOf(proxy.data().visitedMapData), (std::vector<std::vector<std::string>>{{"levelA", "partA1"}}));
}

TEST(StoryProgress, AddUserLevelPartReplacesOrAppends) {
    MapProxy proxy = registeredMap();
    // The tree is empty here, so the chapter's record is created too, with its name found from the
    // part's name through the map.
    proxy.addUserLevelPart(partRecord("partA1"));
    EXPECT_EQ(namesOf(proxy.data().visitedMapData), (std::vector<std::vector<std::string>>{{"levelA", "partA1"}}));
    auto replacement = partRecord("partA1", "completed", 510);
    proxy.addUserLevelPart(replacement);
    // Compares pointers: the tree keeps the very object passed in, in the old record's place.
    EXPECT_EQ(proxy.getUserLevelPart("partA1"), replacement);
    proxy.addUserLevelPart(partRecord("partA2"));
    EXPECT_EQ(namesOf(proxy.data().visitedMapData),
              (std::vector<std::vector<std::string>>{{"levelA", "partA1", "partA2"}}));
}

// Repair walks the tree in map order and cuts it at the first mismatch, even if later entries are
// valid: A1, A3, A2 keeps only A1. If nothing valid is left, the result is the first-run tree with
// A1 open.
TEST(ProgressRepair, KeepsTheLongestValidPrefix) {
    MapProxy proxy = registeredMap();
    const auto& map = proxy.data().gameMapLevelData;
    auto chapter = [](std::string name, std::vector<std::string> parts) {
        auto c = std::make_shared<UserLevelDataVO>();
        c->name = std::move(name);
        // An empty name stands for a null record. Every other part scores 9, which tells a kept
        // record from a newly made one at 0.
        for (auto& p : parts) c->parts.push_back(p.empty() ? nullptr : partRecord(p, "completed", 9));
        return c;
    };
    using Names = std::vector<std::vector<std::string>>;
    // A following chapter is valid only after all seven of these; with A1 alone, chapter B is
    // dropped.
    const std::vector<std::string> wholeA{"partA1", "partA2", "partA3", "partA4", "partA5", "partA6", "partA7"};
    struct Case { const char* what; std::vector<std::shared_ptr<UserLevelDataVO>> tree; bool changed; Names kept; } cases[] = {
        {"valid", {chapter("levelA", {"partA1", "partA2"})}, false, {{"levelA", "partA1", "partA2"}}},
        {"part out of order", {chapter("levelA", {"partA1", "partA3", "partA2"})}, true, {{"levelA", "partA1"}}},
        {"missing part record", {chapter("levelA", {"partA1", "", "partA3"})}, true, {{"levelA", "partA1"}}},
        {"chapter after an unfinished one", {chapter("levelA", {"partA1"}), chapter("levelB", {"partB1"})}, true,
         {{"levelA", "partA1"}}},
        {"next chapter after a whole one", {chapter("levelA", wholeA), chapter("levelB", {"partB1"})}, false,
         {{"levelA", "partA1", "partA2", "partA3", "partA4", "partA5", "partA6", "partA7"}, {"levelB", "partB1"}}},
        {"wrong chapter", {chapter("levelA", wholeA), chapter("levelC", {"partC1"})}, true,
         {{"levelA", "partA1", "partA2", "partA3", "partA4", "partA5", "partA6", "partA7"}}},
        {"nothing valid", {chapter("levelB", {"partB1"})}, true, {{"levelA", "partA1"}}},
        {"empty chapter", {chapter("levelA", {})}, true, {{"levelA", "partA1"}}},
        {"empty tree", {}, true, {{"levelA", "partA1"}}},
        {"null chapter", {nullptr}, true, {{"levelA", "partA1"}}},
    };
    for (auto& c : cases) {
        VisitedMapDataVO tree{c.tree};
        // The return value says whether the tree was altered; the tree itself is repaired in
        // place.
        EXPECT_EQ(VisitedMapRepair::repair(tree, map), c.changed) << c.what;
        EXPECT_EQ(namesOf(tree), c.kept) << c.what;
    }
    // What is kept keeps its scores.
    VisitedMapDataVO tree{{chapter("levelA", {"partA1", "partX"})}};
    // partX is not on the map and is cut, while A1 stays with its 9 points.
    VisitedMapRepair::repair(tree, map);
    EXPECT_EQ(tree.userMapLevelData[0]->parts[0]->score, 9);
}

// The proxy table is shared by the whole process, so it is emptied before and after to keep this
// test and its neighbours from seeing each other's proxies.
TEST(StoryMap, RegisteredAsMapxy) {
    GSegment::proxsies.clear();
    // No initialize() call is made here, yet the six chapters are there once the proxy is
    // registered.
    KLG::registerProxy(MapProxy::NAME, std::make_shared<MapProxy>());
    EXPECT_EQ(KLG::getProxy<MapProxy>("mapxy")->data().gameMapLevelData.size(), 6u);
    GSegment::proxsies.clear();
}
