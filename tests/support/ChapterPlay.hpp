// What the story chapters' tests share: a chapter's pictures loaded on the play rig as the
// state engine loads them, a part record checked field by field against the one a test
// expects, the class each prey kind is built as, the tongue held still at the head, and,
// under the game's own state engine, a part opened as the map opens it, played until its
// time is up and left by the completed panel's "next".
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/core/data/CGamePartData.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/core/play/PartRoster.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/playmenu/comonents/PausePanelVC.hpp"
#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/menus/MenuRig.hpp"
#include "tests/play/PlayRig.hpp"

namespace chapterplay {

// The chapter's asset group loaded on the rig's manager, frames run until it is in.
template <class AssetsGroup>
void loadPictures(playtest::PlayRig& rig) {
    bool loaded = false;
    rig.rig.assets().loadGroup(std::make_shared<AssetsGroup>(), [&](const auto&) { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) rig.rig.frame();
    ASSERT_TRUE(loaded) << "the chapter's pictures (" << AssetsGroup::NAME << ")";
}

// Every field of the record as the test expects it.
inline void expectRecord(const CGamePartData& actual, const CGamePartData& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.levelNumber, expected.levelNumber);
    EXPECT_EQ(actual.partNumber, expected.partNumber);
    EXPECT_EQ(actual.duration, expected.duration);
    EXPECT_EQ(actual.frogLocation, expected.frogLocation);
    EXPECT_EQ(actual.headPosition, expected.headPosition);
    EXPECT_EQ(actual.ambianceSound, expected.ambianceSound);
    EXPECT_EQ(actual.bonuses, expected.bonuses);
    ASSERT_EQ(actual.placePoints.size(), expected.placePoints.size());
    for (std::size_t i = 0; i < actual.placePoints.size(); ++i) {
        const PlacePoint &a = actual.placePoints[i], &e = expected.placePoints[i];
        EXPECT_EQ((std::vector<double>{a.x, a.y, a.zscale}), (std::vector<double>{e.x, e.y, e.zscale})) << i;
    }
    ASSERT_EQ(actual.flyBornPlaces.size(), expected.flyBornPlaces.size());
    for (std::size_t i = 0; i < actual.flyBornPlaces.size(); ++i) {
        const Line &a = actual.flyBornPlaces[i], &e = expected.flyBornPlaces[i];
        EXPECT_EQ((std::vector<double>{a.beginX, a.beginY, a.endX, a.endY}),
                  (std::vector<double>{e.beginX, e.beginY, e.endX, e.endY}))
            << "spawn box " << i;
    }
}

// The class a prey kind is built as.
inline std::string preyClassName(PreyKind kind) {
    static const std::map<PreyKind, std::string> names = {
        {PreyKind::Avf01, "Avf01"},         {PreyKind::Avf02, "Avf02"}, {PreyKind::Avf02B, "Avf02B"},
        {PreyKind::Avf03, "Avf03"},         {PreyKind::DragonFly, "DragonFly"}, {PreyKind::Avf04, "Avf04"},
        {PreyKind::Avf05, "Avf05"},         {PreyKind::Avf06, "Avf06"}, {PreyKind::GoldFly, "GoldFly"},
    };
    const auto found = names.find(kind);
    return found == names.end() ? "?" : found->second;
}

// The class names the rows' prey are built as, in the rows' order, a name a character.
inline std::vector<std::string> preyClassNames(const std::vector<PreyRow>& rows) {
    std::vector<std::string> names;
    for (const PreyRow& row : rows)
        for (int i = 0; i < row.count; ++i) names.push_back(preyClassName(row.kind));
    return names;
}

// The shot held still at the head while the tongue is out, its catch box (100 × 100)
// around the tongue's tip.
inline void holdTipAtTheHead(CGameScreenLevelLayer& part) {
    part.targetShotX = part.dummyHit->x();
    part.targetShotY = part.dummyHit->y();
    part.targetShotWidth = 300;
    part.shoted = true;
    part.toHome = false;
    part.t = 0;
    part.comboCount = 0;
    part.dummyHit->setVisible(true);
    part.targetArea = {part.dummyHit->x() - 50, part.dummyHit->y() - 50, 100, 100};
}

// The story play screen shown, if any.
inline ClassicGameScreen* shownPart() {
    return dynamic_cast<ClassicGameScreen*>(ApplicationRoot::instance()->currentGameScreen.get());
}

// The part of that name is on the stage.
inline bool showing(const std::string& partName) {
    const ClassicGameScreen* screen = shownPart();
    return screen && screen->stage() && screen->getLevelLayer()->gameData &&
           screen->getLevelLayer()->gameData->name == partName;
}

// The game with the parts of chapter `level` up to `partNumber` open (and the first part of
// every chapter before it), that part opened as the map's part button opens it (the
// tutorial done), frames run until it is shown.
inline void openFromTheMap(menustest::MenuRig& rig, int level, int partNumber) {
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstTuto = 0;
    auto map = KLG::getProxy<MapProxy>(MapProxy::NAME);
    for (int earlier = 0; earlier < level; ++earlier) map->openNewPart(earlier, 0);
    for (int part = 0; part <= partNumber; ++part) map->openNewPart(level, part);
    sendState("removecgma");
    sendState("rCentSonds");
    sendState(GameStates::OPEN_GAME, OpenGameParamVO{level, partNumber});
    for (int i = 0; i < 300 && !(shownPart() && shownPart()->stage()); ++i) rig.frame();
}

// Plays until the time is up with the score held at `score` through the last seconds
// (the blood-sucking flies drink points all along); the HUD's mode then.
inline std::string timeUpWith(menustest::MenuRig& rig, int score) {
    PlayGameMenuClassic& menu = *shownPart()->interfaceLayer;
    for (int frame = 0; frame < 90 * 60 && menu.getMode() == PlayMenuState::PLAY; ++frame) {
        if (menu.secondsLeft() <= 2) menu.score(score);
        rig.frame();
    }
    return menu.getMode();
}

// The completed panel's "next", once its buttons have come in; frames run until the part
// of that name is shown.
inline void tapNextUntil(menustest::MenuRig& rig, const std::string& partName) {
    const auto& next = shownPart()->interfaceLayer->panel()->controls->nextGameButton;
    for (int i = 0; i < 180 && !next->visible(); ++i) rig.frame();
    ASSERT_TRUE(next->visible());
    rig.tap(*next);
    for (int i = 0; i < 300 && !showing(partName); ++i) rig.frame();
    ASSERT_TRUE(showing(partName));
}

}  // namespace chapterplay
