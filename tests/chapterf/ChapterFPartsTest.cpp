// The ten parts of chapter F, each built as the state engine builds it with the chapter's
// pictures loaded, against one table: the record (name, indexes, time, the frog and its
// head, the spawn boxes measured from the head, the bonuses, the ambience, the goal on the
// story map), who is in the scene and in which order with their gaps, the two gold flies,
// the bees, the pond, the green frog, the aim box and which part asks for an advert.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/map/MapProxy.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "platform/display/Image.hpp"
#include "tests/chapterf/ChapterFRig.hpp"
#include "tests/support/ChapterPlay.hpp"

namespace {

using K = PreyKind;

struct Row {
    const char* cls;
    int duration;
    bool lower;  // the frog and its head 15 lower on the bank
    std::vector<PreyRow> prey;
    int bees;
    int goal;
    bool advert;
};

// The parts as the chapter's design gives them; every part has two gold flies (200, 1200)
// and its bees wait (50, 1000).
const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {"LevelFPartA", 70, false, {{K::Avf05, 2, {10, 320}}, {K::Avf02, 1, {10, 600}}}, 1, 750, false},
        {"LevelFPartB", 70, false,
         {{K::Avf05, 3, {10, 320}}, {K::Avf02, 1, {10, 600}}, {K::DragonFly, 1, {200, 1100}}}, 1, 750, true},
        {"LevelFPartC", 70, false,
         {{K::Avf05, 3, {10, 320}}, {K::Avf02, 2, {10, 600}}, {K::DragonFly, 1, {200, 1200}}}, 1, 750, false},
        {"LevelFPartD", 80, true, {{K::Avf05, 3, {10, 320}}, {K::DragonFly, 2, {10, 500}}}, 1, 750, false},
        {"LevelFPartE", 80, false, {{K::Avf05, 3, {10, 450}}, {K::DragonFly, 2, {10, 600}}}, 1, 700, true},
        {"LevelFPartF", 80, true, {{K::Avf05, 3, {10, 450}}, {K::DragonFly, 3, {10, 800}}}, 1, 700, false},
        {"LevelFPartG", 80, false,
         {{K::Avf05, 3, {10, 450}}, {K::Avf02, 1, {10, 1000}}, {K::DragonFly, 3, {10, 800}}}, 2, 700, false},
        {"LevelFPartH", 80, false,
         {{K::Avf05, 3, {10, 450}}, {K::Avf02, 1, {10, 1000}}, {K::DragonFly, 3, {10, 800}}}, 3, 700, true},
        {"LevelFPartK", 80, false,
         {{K::Avf05, 3, {10, 450}}, {K::Avf02, 2, {10, 1000}}, {K::DragonFly, 3, {10, 1000}}}, 3, 700, false},
        {"LevelFPartL", 90, false,
         {{K::Avf05, 3, {10, 450}}, {K::Avf02, 2, {10, 1000}}, {K::DragonFly, 3, {10, 1000}}}, 3, 700, false},
    };
    return rows;
}

std::string gapText(const RandomIntGap& gap) {
    return "(" + std::to_string(gap.min) + "," + std::to_string(gap.max) + ")";
}

// A part as a few lines of text, so that a row compares whole and a difference reads at
// once. The aim line gives the aim box's edges in the layer, which the head must not move.
struct Text {
    std::ostringstream out;
    template <class T>
    Text& line(const char* label, const T& value) {
        out << label << ": " << value << "\n";
        return *this;
    }
    std::string str() const { return out.str(); }
};

std::string point(const display::Point& p) { return "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")"; }

std::string expected(const Row& row, int partNumber) {
    const int frogY = row.lower ? 715 : 700, headY = frogY - 175;
    std::string scene, rows;
    int hunts = 2;  // the prey, then the two gold flies
    for (const PreyRow& r : row.prey) {
        for (int i = 0; i < r.count; ++i) scene += chapterplay::preyClassName(r.kind) + " ";
        rows += chapterplay::preyClassName(r.kind) + " x" + std::to_string(r.count) + " " + gapText(r.gap) + " ";
        hunts += r.count;
    }
    scene += "GoldFly(200,1200) GoldFly(200,1200) ";
    for (int i = 0; i < row.bees; ++i) scene += "Hunter01(50,1000) ";
    Text t;
    t.line("class", row.cls)
        .line("name", "partF" + std::to_string(partNumber + 1))
        .line("indexes", "5/" + std::to_string(partNumber))
        .line("duration", row.duration)
        .line("frog", point({630, double(frogY)}))
        .line("head, tongue, tip, pull line, aim circle", point({630, double(headY)}))
        .line("spawn boxes", "-200,50,-100," + std::to_string(headY - 10) + " | 1286,50,1236," + std::to_string(headY - 50))
        .line("bonuses", "potionbee potionfly supertarget superspeed supertangue ")
        .line("ambience", "sounds/ambiance/ambiance_classic_level_6.mp3")
        .line("goal", row.goal)
        .line("roster", rows)
        .line("holder", scene)
        .line("hunts", std::to_string(hunts) + ", the holder's first")
        .line("updates", hunts + row.bees)
        .line("pond, frog", "level6bg opaque, frogmp, tongue 60")
        .line("aim box", "x 40 to 1136, y 0 to 753")
        .line("advert at start", row.advert);
    return t.str();
}

std::string observed(const CGameScreenLevelLayer& part) {
    const CGamePartData& r = *part.gameData;
    std::string boxes;
    for (const Line& l : r.flyBornPlaces)
        boxes += std::string(boxes.empty() ? "" : " | ") + std::to_string(int(l.beginX)) + "," + std::to_string(int(l.beginY)) +
                 "," + std::to_string(int(l.endX)) + "," + std::to_string(int(l.endY));
    std::string bonuses, rows, scene;
    for (const auto& b : r.bonuses) bonuses += b + " ";
    for (const PreyRow& row : part.roster().prey)
        rows += chapterplay::preyClassName(row.kind) + " x" + std::to_string(row.count) + " " + gapText(row.gap) + " ";
    for (int i = 0; i < part.flysHolder->numChildren(); ++i) {
        const auto child = part.flysHolder->getChildAt(i);
        scene += std::string(child->className());
        if (const auto* gold = dynamic_cast<const GoldFly*>(child.get())) scene += gapText(gold->birthGab);
        if (const auto* bee = dynamic_cast<const Hunter01*>(child.get())) scene += gapText(bee->birthGab);
        scene += " ";
    }
    bool huntsLeadTheHolder = int(part.hunts.size()) <= part.flysHolder->numChildren();
    for (std::size_t i = 0; huntsLeadTheHolder && i < part.hunts.size(); ++i)
        huntsLeadTheHolder = part.flysHolder->getChildAt(int(i)) == part.hunts[i] && !part.hunts[i]->landable;
    // The tongue's pieces all stand at the head; the text names the head only when they do.
    const display::Point head = r.headPosition;
    const bool atHead = part.rubber->x() == head.x && part.rubber->y() == head.y && part.cannon->x() == head.x &&
                        part.cannon->y() == head.y && part.dummyHit->x() == head.x && part.dummyHit->y() == head.y &&
                        part.tangue->x() == head.x && part.tangue->y() == head.y;
    const auto background = std::dynamic_pointer_cast<display::Image>(part.playLayer->getChildAt(0));
    const auto& assets = KLG::assetMan();
    const bool pond = background && background->texture() == assets->getTexture(AssetsENUM::L6BG) &&
                      background->blendMode() == display::BlendMode::None;
    const bool green = part.frogAtlas && part.frogAtlas == assets->getTextureAtlas(AssetsENUM::FROG);
    std::ostringstream aim;
    aim << "x " << head.x - part.blA << " to " << head.x + part.brA << ", y " << head.y - part.ubB << " to "
        << head.y + part.bbB;
    Text t;
    t.line("class", part.className())
        .line("name", r.name)
        .line("indexes", std::to_string(r.levelNumber) + "/" + std::to_string(r.partNumber))
        .line("duration", r.duration)
        .line("frog", point({part.frog->x(), part.frog->y()}))
        .line("head, tongue, tip, pull line, aim circle", atHead ? point(head) : "apart")
        .line("spawn boxes", boxes)
        .line("bonuses", bonuses)
        .line("ambience", r.ambianceSound)
        .line("goal", KLG::getProxy<MapProxy>(MapProxy::NAME)->getLevelPartGoal(r.name))
        .line("roster", rows)
        .line("holder", scene)
        .line("hunts", std::to_string(part.hunts.size()) + (huntsLeadTheHolder ? ", the holder's first" : ", apart"))
        .line("updates", part.updates.length())
        .line("pond, frog", std::string(pond ? "level6bg opaque" : "another pond") + ", " +
                                (green ? "frogmp" : "another frog") + ", tongue " + std::to_string(part.attackSpeed))
        .line("aim box", aim.str())
        .line("advert at start", CGameScreenLevelLayer::showsAdvertAtStart(r.levelNumber, r.partNumber));
    return t.str();
}

TEST(ChapterFParts, EachPartIsItsRecordAndRosterOverTheOneLoop) {
    GameChapters::registerAll();
    ASSERT_EQ(GameGenerators::partCount(chaptertest::kChapterF), int(table().size()));
    for (int p = 0; p < int(table().size()); ++p) {
        playtest::PlayRig rig;
        chaptertest::openChapterFPart(rig, p);
        ASSERT_TRUE(rig.part && rig.part->gameData);
        EXPECT_EQ(observed(*rig.part), expected(table()[std::size_t(p)], p));
    }
}

// Every play builds its own record: nothing of one play's record is another's.
TEST(ChapterFParts, EveryPlayHasAFreshRecord) {
    GameChapters::registerAll();
    const auto first = GameGenerators::getLevelPartDefination(chaptertest::kChapterF, 3)();
    const auto second = GameGenerators::getLevelPartDefination(chaptertest::kChapterF, 3)();
    ASSERT_NE(first->gameData, second->gameData);
    first->gameData->flyBornPlaces[0].endY = 0;
    first->gameData->headPosition.y = 0;
    EXPECT_EQ(second->gameData->flyBornPlaces[0].endY, 530);
    EXPECT_EQ(second->gameData->headPosition.y, 540);
}

}  // namespace
