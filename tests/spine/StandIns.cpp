/*
 * Implements the simple screens, parts and tables that the state engine works with under test.
 * registerChapters fills the chapter tables with factories for parts and asset groups, and
 * testClasses gives the engine factories for the screens. The objects they build write what
 * happens to them into one shared journal, which the tests read afterwards. Menu screens really
 * load a picture through the asset manager, so that manager must be registered before one is
 * built.
 */
#include "tests/spine/StandIns.hpp"

#include <algorithm>

#include "KLG.hpp"
#include "data/map/MapProxy.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace spinetest {

int Journal::count(const std::string& event) const { return int(std::count(events.begin(), events.end(), event)); }

// Created on first use and kept for the whole process, so entries stay until someone calls
// clear().
Journal& journal() {
    static Journal instance;
    return instance;
}

TestMenuScreen::TestMenuScreen(std::string name_, std::string picture) : name(std::move(name_)) {
    // The panel is requested before the load starts, so that the completion below can only hide it
    // afterwards.
    sendState(ApplicationStates::SHOW_LOADER);
    auto group = std::make_shared<TKAssetsGroup>(name, "screen");
    group->textures.emplace_back(std::move(picture));
    // The callback holds a plain this. alive_ is owned by the screen alone, so the weak pointer
    // expires when the screen is destroyed and a late completion returns before touching it.
    KLG::assetMan()->loadGroup(group, [this, alive = std::weak_ptr<bool>(alive_)](const std::vector<std::any>&) {
        if (alive.expired()) return;
        sendState(ApplicationStates::HIDE_LOADER);
        built = true;
        journal().events.push_back("built " + name);
        // Sent last: a listener may swap screens in response, and by then the loader is hidden,
        // built is set and the journal line is written.
        dispatchEventWith(ONLOADED);
    });
}

void TestMenuScreen::dispose() {
    journal().events.push_back("dispose " + name);
    // The group was loaded under the screen's own name, so the same name releases it.
    KLG::assetMan()->removeAssetGroup(name);
    BaseApplicationScreen::dispose();
}

TestPart::TestPart(int levelNumber, int partNumber) {
    gameData = std::make_shared<CGamePartData>();
    // The record's name uses a letter and counts parts from one, while tag() keeps both numbers
    // zero-based: level 2, part 3 is "partC4" here and "G23" there.
    gameData->name = std::string("part") + char('A' + levelNumber) + std::to_string(partNumber + 1);
    gameData->levelNumber = levelNumber;
    gameData->partNumber = partNumber;
    gameData->duration = 60;
    // Noted at construction because the question is whether the engine loaded the chapter's assets
    // before making the part; a later look could give another answer.
    hadChapterPicture = KLG::assetMan()->getTexture(chapterPicture(levelNumber)) != nullptr;
    journal().events.push_back("made " + tag());
}

std::string TestPart::tag() const {
    return "G" + std::to_string(gameData->levelNumber) + std::to_string(gameData->partNumber);
}

void TestPart::pause() {
    paused = true;
    journal().events.push_back("pause " + tag());
}

void TestPart::resume() {
    paused = false;
    journal().events.push_back("resume " + tag());
}

void TestPart::dispose() {
    // tag() reads gameData, so the line is written before the base class disposes.
    journal().events.push_back("dispose " + tag());
    CGameScreenLevelLayer::dispose();
}

TestPlayMenu::TestPlayMenu(std::shared_ptr<TestPart> level_) : level(std::move(level_)) {}

void TestPlayMenu::setMode(const std::string& value) {
    mode = value;
    journal().events.push_back("mode " + level->tag() + " " + value);
}

// Goes through setMode so that the change is journalled like any other, with the score stored
// first.
void TestPlayMenu::showCompleted(int best) {
    bestShown = best;
    setMode(PlayMenuState::PART_COMPLETED);
}

// The level is added before the menu, which places the menu above it.
TestClassicScreen::TestClassicScreen(std::shared_ptr<TestPart> level, std::shared_ptr<TestPlayMenu> menu)
    : levelLayer(std::move(level)), interfaceLayer(std::move(menu)) {
    addChild(levelLayer);
    addChild(interfaceLayer);
}

// Both layers are removed and disposed explicitly, level first, so the part's "dispose" line is
// written during this call. The members keep the objects alive for tests that still look at them.
void TestClassicScreen::dispose() {
    levelLayer->removeFromParent(true);
    interfaceLayer->removeFromParent(true);
    display::Sprite::dispose();
}

TestArcadeLayer::TestArcadeLayer(std::string background_) : background(std::move(background_)) {
    journal().events.push_back("made arcade " + background);
}

void TestArcadeLayer::pause() { journal().events.push_back("pause arcade layer"); }

void TestArcadeMenu::pause() { journal().events.push_back("pause arcade menu"); }

TestArcadeScreen::TestArcadeScreen(const std::string& background)
    : levelLayer(std::make_shared<TestArcadeLayer>(background)), interfaceLayer(std::make_shared<TestArcadeMenu>()) {
    addChild(levelLayer);
    addChild(interfaceLayer);
}

// Levels count from zero and file names from one: level 0 gives "level1bg.jpg". The ambience names
// below follow the same rule.
std::string chapterPicture(int levelNumber) {
    return "gmbgf10/backs/level" + std::to_string(levelNumber + 1) + "bg.jpg";
}

std::string chapterAmbience(int levelNumber) {
    return "sounds/ambiance/ambiance_classic_level_" + std::to_string(levelNumber + 1) + ".mp3";
}

void registerChapters(const std::vector<int>& missing, const std::vector<int>& broken) {
    // Starting from empty tables lets a test call this again with other lists and replace the
    // rig's default registration.
    GameGenerators::clear();
    for (int level = 0; level < 6; ++level) {
        // Checked first, so a chapter in both lists is missing, not broken. A broken chapter keeps
        // its parts and sounds; only its picture fails.
        if (std::find(missing.begin(), missing.end(), level) != missing.end()) continue;
        const bool isBroken = std::find(broken.begin(), broken.end(), level) != broken.end();
        std::vector<GameGenerators::PartFactory> parts;
        for (int part = 0; part < GameGenerators::partCount(level); ++part) {
            // Level and part are captured by value, since the factory runs long after the loop
            // variables are gone.
            parts.push_back([level, part] { return std::make_shared<TestPart>(level, part); });
        }
        GameGenerators::registerChapter(
            level, std::move(parts),
            [level, isBroken] {
                // The group name ends in a letter counted from 'a': level 2 gives "levelc".
                auto group = std::make_shared<TKAssetsGroup>(std::string("level") + char('a' + level), "gamescreen");
                group->textures.emplace_back(isBroken ? "gmbgf10/backs/nosuchpicture.jpg" : chapterPicture(level));
                return group;
            },
            [level] {
                auto group = std::make_shared<GameSoundsGroup>();
                group->sounds.emplace_back(FX_SOUND, TKSoundManager::SOUND_FX);
                group->sounds.emplace_back(chapterAmbience(level), TKSoundManager::SOUND_AMBIENCE);
                return group;
            });
    }
}

StateEngineClasses testClasses() {
    StateEngineClasses classes;
    auto menu = [](const std::string& name, const std::string& picture) {
        return StateEngineClasses::ScreenClass{
            name, [name, picture] { return std::make_shared<TestMenuScreen>(name, picture); }};
    };
    classes.mainMenu = menu(MAIN_MENU, "mnb301cf/mmbg.jpg");
    classes.map = menu(MAP, "mbgffa01/mapbg.jpg");
    classes.endGame = menu(END_GAME, "crdt101ac/creback.jpg");
    classes.classicGameScreen = [](std::shared_ptr<CGameScreenLevelLayer> level) {
        // The engine passes the base type. The parts come from registerChapters, so the cast finds
        // a TestPart, and the screen and its menu share that one object.
        auto part = std::dynamic_pointer_cast<TestPart>(level);
        return std::make_shared<TestClassicScreen>(part, std::make_shared<TestPlayMenu>(part));
    };
    classes.arcadeGroups = [] {
        // The counter is static, so it runs on across rigs in one process. Backgrounds go round
        // levels 0, 1, 2 and back to 0; a test should read the name drawn rather than expect a
        // certain one.
        static int draws = 0;
        StateEngineClasses::ArcadeGroups groups;
        groups.backgroundName = chapterPicture(draws++ % 3);
        groups.assets = std::make_shared<TKAssetsGroup>("aradelevel", "gamescreen");
        // The same string names the texture to load and the background handed to the arcade
        // screen, so the two cannot differ.
        groups.assets->textures.emplace_back(groups.backgroundName);
        groups.sounds = std::make_shared<GameSoundsGroup>();
        groups.sounds->sounds.emplace_back(FX_SOUND, TKSoundManager::SOUND_FX);
        return groups;
    };
    classes.arcadeGameScreen = [](const std::string& background) {
        return std::make_shared<TestArcadeScreen>(background);
    };
    return classes;
}

}  // namespace spinetest
