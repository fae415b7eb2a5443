/*
 * Drives a play screen frame by frame and tallies the sounds it starts. The constructor prepares
 * sounds and the tutorial flag, open() fills the progress tree and makes the part, and show()
 * builds the screen, hands it to the application root and puts it on the stage. Only frame(), and
 * what runs through it, updates the tally; stepping the inner rig directly does not.
 */
#include "tests/hud/HudRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/SoundList.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/man/soundmanager/sounditem/PlayingSoundItem.hpp"

namespace hudtest {

StandInPart::StandInPart(const std::string& name, int levelNumber, int partNumber, int duration) {
    gameData = std::make_shared<CGamePartData>();
    gameData->name = name;
    gameData->levelNumber = levelNumber;
    gameData->partNumber = partNumber;
    gameData->duration = duration;
    // Stays false if the part was already paused when it reached the stage.
    addEventListener("addedToStage", [this](display::Event&) { startedOnStage = pauses == 0; });
}

// Counts every call, even when already paused, so a test can tell a repeated pause from a single
// one.
void StandInPart::pause() {
    paused = true;
    ++pauses;
}

void StandInPart::resume() {
    paused = false;
    ++resumes;
}

HudRig::HudRig(int firstTuto, int screenWidth, int screenHeight) : rig(screenWidth, screenHeight) {
    // The chapter's sounds the play menu and its panel play, registered as a chapter
    // load registers them.
    for (const std::string& url :
         {SoundList::ALERT_COUNTDOWN, SoundList::POTION_PROTECT, SoundList::LEVEL_COMPLETED, SoundList::LEVEL_FAIL}) {
        rig.sounds().addFxSound(url);
    }
    rig.frames(5);
    // Set before open() or show() can build a screen, since the flag decides whether the tutorial
    // appears.
    account().firstTuto = firstTuto;
}

// Runs before the members are destroyed, so the rig's stage still exists. A test may have disposed
// of the screen itself, hence the check against doing it twice.
HudRig::~HudRig() {
    if (ApplicationRoot::instance()) ApplicationRoot::instance()->currentGameScreen.reset();
    if (screen && !screen->isDisposed()) {
        screen->removeFromParent();
        screen->dispose();
    }
}

AccountDataVO& HudRig::account() const { return KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data(); }
MapProxy& HudRig::map() const { return *KLG::getProxy<MapProxy>(MapProxy::NAME); }

void HudRig::open(const StandInRecord& record) {
    if (record.recorded) openThrough(record.levelNumber, record.partNumber);
    part = std::make_shared<StandInPart>(record.name, record.levelNumber, record.partNumber, record.duration);
    show(part);
}

void HudRig::show(std::shared_ptr<CGameScreenLevelLayer> layer) {
    screen = ClassicGameScreen::make(std::move(layer));
    // As the state engine does before the root shows it: BACK is the game's from here on.
    ApplicationRoot::instance()->currentGameScreen = screen;
    rig.stage->addChild(screen);
}

void HudRig::openThrough(int levelNumber, int partNumber) {
    const auto& chapters = map().data().gameMapLevelData;
    for (int level = 0; level <= levelNumber; ++level) {
        // Earlier chapters are opened whole, the last one only up to partNumber: for 1, 2 that is
        // all of chapter 0, then parts 0 to 2 of chapter 1. Converting the size before subtracting
        // gives -1 for an empty chapter, so its loop is skipped.
        const int last = level < levelNumber ? int(chapters[std::size_t(level)].parts.size()) - 1 : partNumber;
        for (int part = 0; part <= last; ++part) map().openNewPart(level, part);
    }
}

void HudRig::frame() {
    rig.frame();
    for (const auto& item : rig.sounds().playingSounds()) {
        if (std::find(seen_.begin(), seen_.end(), item) != seen_.end()) continue;
        // Holding the item keeps its address from being reused, so a later play of the same url is
        // a different pointer and counts again. A sound that lasts many frames counts once.
        seen_.push_back(item);
        ++started_[item->url];
    }
}

void HudRig::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

// Looks up without inserting, and gives 0 for a url that has not been played.
int HudRig::started(const std::string& url) const {
    auto found = started_.find(url);
    return found == started_.end() ? 0 : found->second;
}

void HudRig::pressBack() { rig.host.keyDown(host::backKeyCode); }

void HudRig::loadTutorialPicture() {
    auto group = std::make_shared<TKAssetsGroup>("levela", "gamescreen");
    group->textures.emplace_back(AssetsENUM::TUTORIAL_FIRST);
    bool loaded = false;
    KLG::assetMan()->loadGroup(group, [&](const auto&) { loaded = true; });
    // Loading finishes over several frames; the limit of 60 turns a load that never ends into a
    // failed assertion instead of a hang.
    for (int i = 0; i < 60 && !loaded; ++i) rig.frame();
    ASSERT_TRUE(loaded) << "the tutorial picture did not load";
}

}  // namespace hudtest
