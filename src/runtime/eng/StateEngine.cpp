/*
 * Runs the game's changes of screen and its play control from named states. setState() finds a
 * state's handler in one table, and the handler calls the matching method here. Opening a screen
 * takes a new ticket, puts the running play away, drops the old groups and then shows a menu
 * screen or loads a play group; the load's callback goes on to showGameScreen() only while its
 * ticket is still the latest. curLevelIndex holds the chapter in play, or -1 in menus and arcade,
 * and loadingGroup_ tells onGroupFailed() which failure belongs to the play being opened.
 */
#include "runtime/eng/StateEngine.hpp"

#include "Main.hpp"

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "core/display/BaseApplicationScreen.hpp"
#include "core/display/IBaseApplicationScreen.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/arcade/core/display/IArcadeGameScreen.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "game/core/display/screens/IClassicGameScreen.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Platform.hpp"
#include "runtime/eng/PartCompletion.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {

// The asset group type under which play groups are dropped together, and by which onGroupFailed()
// knows a play load.
const std::string GAMESCREEN = "gamescreen";
const std::string ARCADE_SCREEN_NAME = "arcadegame";

// A state without a parameter: whatever it is sent with is not looked at.
template <class Act>
StateEngine::Handler plain(Act act) {
    return [act](StateEngine& engine, const std::any&) {
        act(engine);
        return true;
    };
}

// A state that carries one parameter type; sent with anything else, it does nothing.
template <class Param, class Act>
StateEngine::Handler carrying(Act act) {
    return [act](StateEngine& engine, const std::any& params) {
        // The pointer form of any_cast gives null on another type instead of throwing. The type
        // must match exactly: ADD_SOUND needs a shared_ptr to GameSoundsGroup itself, and one to a
        // derived group would be refused, so senders convert it first.
        const Param* param = std::any_cast<Param>(&params);
        if (param) act(engine, *param);
        return param != nullptr;
    };
}

// The name under which a part's screen is registered: chapter 1, part 3 gives "G13", both counted
// from 0.
std::string gameScreenName(const OpenGameParamVO& part) {
    return "G" + std::to_string(part.levelNumber) + std::to_string(part.partNumber);
}

}  // namespace

StateEngine::StateEngine(StateEngineClasses classes)
    : mapProxy(KLG::getProxy<MapProxy>(MapProxy::NAME)),
      accountProxy(KLG::getProxy<AccountProxy>(AccountProxy::NAME)),
      classes_(std::move(classes)) {
    if (KLG::assetMan()) {
        // The listener holds a bare pointer to this engine, so the destructor has to take it off
        // again.
        loadErrorListener_ =
            KLG::assetMan()->addLoadErrorListener([this](const AssetLoadErrorVO& failure) { onGroupFailed(failure); });
    }
}

StateEngine::~StateEngine() {
    if (loadErrorListener_ && KLG::assetMan()) KLG::assetMan()->removeLoadErrorListener(loadErrorListener_);
}

const std::unordered_map<std::string, StateEngine::Handler>& StateEngine::handlers() {
    using E = StateEngine;
    using Part = OpenGameParamVO;
    // Built once, at the first call, and shared: each handler is handed the engine to act on, so
    // none of them keeps one.
    static const std::unordered_map<std::string, Handler> table = {
        {ApplicationStates::OPEN_MAINMENU, plain([](E& e) { e.openMainMenu(); })},
        {ApplicationStates::OPEN_MAP, plain([](E& e) { e.openMap(); })},
        {ApplicationStates::OPEN_ENDGAME, plain([](E& e) { e.openEndGame(); })},
        {GameStates::OPEN_GAME, carrying<Part>([](E& e, const Part& part) { e.openChosenPart(part); })},
        {PlayMenuState::RESTART_GAME, carrying<Part>([](E& e, const Part& part) { e.openGame(part, true, true); })},
        {PlayMenuState::NEXT_GAME, carrying<Part>([](E& e, const Part& after) { e.nextGame(after); })},
        {GameStates::PLAY_ARCADE, plain([](E& e) { e.openAnArcade(); })},
        {PlayMenuState::RESTART_ARCADE_GAME, plain([](E& e) { e.openAnArcade(true); })},
        {GameStates::CONTROL_PAUSE, plain([](E& e) { e.deactivated(); })},
        {PlayMenuState::RESUME, plain([](E& e) { e.resume(); })},
        {PlayMenuState::PART_COMPLETED, plain([](E& e) { e.gameCompleted(); })},
        {PlayMenuState::PART_FAILED, plain([](E& e) { e.gameFailed(); })},
        {PlayMenuState::HIDE, plain([](E& e) { e.hidePlayPanel(); })},
        {ApplicationStates::REMOVE_CURRENT_GAMEASSETS, plain([](E& e) { e.removeCurrentGameAssets(); })},
        {ApplicationStates::REMOVE_CURRENT_SOUNDS, plain([](E& e) { e.removeCurrentSounds(); })},
        {ApplicationStates::SHOW_LOADER, plain([](E&) { root().showLoader(); })},
        {ApplicationStates::HIDE_LOADER, plain([](E&) { root().hideLoader(); })},
        {ApplicationStates::SAVE_GAME, plain([](E& e) { e.accountProxy->saveGame(); })},
        {ApplicationStates::ADD_SOUND,
         carrying<std::shared_ptr<GameSoundsGroup>>([](E&, const std::shared_ptr<GameSoundsGroup>& group) {
             if (group) group->registerWith(*KLG::soundMan());
         })},
    };
    return table;
}

// An unknown state is passed over silently. A known state sent without the parameter type it needs
// changes nothing and is only logged.
void StateEngine::setState(const std::string& state, const std::any& params) {
    const auto& table = handlers();
    const auto handler = table.find(state);
    if (handler == table.end()) return;
    if (!handler->second(*this, params)) console("\"" + state + "\" is ignored: it came without its parameter", *this);
}

// True from newTicket() until the root's screensShown() differs from the value noted there, or
// until keepScreen() withdraws the mark.
bool StateEngine::changingScreen() const {
    const ApplicationRoot* r = ApplicationRoot::instance();
    return changeFrom_ && r && r->screensShown() == *changeFrom_;
}

// True only when the main menu is the screen shown, no play exists and no other screen is pending
// or being changed to.
bool StateEngine::backLeavesGame() const {
    const ApplicationRoot* r = ApplicationRoot::instance();
    return r && !changingScreen() && !r->currentGameScreen && !r->pendingScreen() && r->currentScreen() &&
           r->currentScreenName() == classes_.mainMenu.NAME;
}

// ---- menu screens -------------------------------------------------------------------

void StateEngine::changeScreen(const StateEngineClasses::ScreenClass& screenClass) {
    KLG::soundMan()->stopAllSounds();
    if (!screenClass.make) {
        console("no screen class for " + screenClass.NAME, *this);
        // newTicket() has already marked a change as begun. As no other screen will come, the mark
        // is taken back, or changingScreen() would go on answering true.
        keepScreen();
        return;
    }
    // A screen already registered under this name is used again; make() runs only when there is
    // none.
    if (!root().hasScreen(screenClass.NAME)) root().addScreen(screenClass.NAME, screenClass.make());
    root().navigateScreen(screenClass.NAME);
    accountProxy->screenChanged();
}

void StateEngine::openMainMenu() {
    // Taken first, so that a play group still loading is stale when it arrives and cannot open its
    // play over the menu.
    newTicket();
    // Must come before currentGameScreen is reset below: leavePlay() finds the play to pause and
    // hide through that pointer.
    leavePlay();
    curLevelIndex = -1;
    // Cleared before the menu is built, so sounds registered while it is being made are not swept
    // away with the old ones.
    KLG::soundMan()->removeAndStopAllSounds();
    KLG::assetMan()->removeAssetGroupByType(GAMESCREEN);
    root().currentGameScreen.reset();
    changeScreen(classes_.mainMenu);
}

void StateEngine::openMap() {
    newTicket();
    leavePlay();
    curLevelIndex = -1;
    root().currentGameScreen.reset();
    changeScreen(classes_.map);
    // The sounds the map has just registered go again; the map plays none of its own.
    KLG::soundMan()->removeAndStopAllSounds();
    KLG::assetMan()->removeAssetGroupByType(GAMESCREEN);
}

void StateEngine::openEndGame() {
    newTicket();
    leavePlay();
    curLevelIndex = -1;
    KLG::assetMan()->removeAssetGroupByType(GAMESCREEN);
    root().currentGameScreen.reset();
    changeScreen(classes_.endGame);
}

// ---- story parts --------------------------------------------------------------------

void StateEngine::openChosenPart(const OpenGameParamVO& part) {
    // False means the part has no class in the tables, and nothing was started for it.
    if (openGame(part)) return;
    // The screen that asked stays: it takes taps and BACK again.
    if (auto* shown = dynamic_cast<BaseApplicationScreen*>(root().currentScreen().get())) shown->keptOnScreen();
}

// Opens a part, either at once from groups already loaded or after loading its chapter. True means
// that the opening was begun, not that the part is on screen: the load may still fail or be
// overtaken by another change.
bool StateEngine::openGame(const OpenGameParamVO& gameParam, bool restart, bool stopSounds) {
    console("open game", *this);
    console("open level numbar : " + std::to_string(gameParam.levelNumber) +
                " part number : " + std::to_string(gameParam.partNumber),
            *this);
    // Looked up before a ticket is taken, so an unknown part does not itself make a running load
    // stale.
    std::optional<GameGenerators::PartEntry> entry =
        GameGenerators::partEntry(gameParam.levelNumber, gameParam.partNumber);
    if (!entry || !entry->make) {
        // A chapter the tables lack: no panel is left up, and a menu shown stays. "next" from
        // a part goes to the map, where the part is open: the part left behind has hidden its
        // panel and could not be played on.
        console("no part class for chapter " + std::to_string(gameParam.levelNumber) + " part " +
                    std::to_string(gameParam.partNumber),
                *this);
        sendState(ApplicationStates::HIDE_LOADER);
        if (root().currentGameScreen) sendState(ApplicationStates::OPEN_MAP);
        return false;
    }
    // Passed on by value, since the callbacks below may run after this call and its arguments are
    // gone.
    const PartToOpen open{gameParam, std::move(*entry)};
    const int ticket = newTicket();
    // A restart, or another part of the same chapter, needs no load. From chapter 2 part 3 to
    // chapter 2 part 4 the index matches and the screen is built at once; going on to chapter 3
    // takes the long way below.
    if (restart || curLevelIndex == gameParam.levelNumber) {
        // The old part's plays would otherwise come back at the next resume.
        if (stopSounds) KLG::soundMan()->stopAllSounds();
        onLoadGameAssets(open, restart);
        return true;
    }
    leavePlay();
    KLG::soundMan()->removeAndStopAllSounds();
    // The new chapter starts loading only from the removal's callback, after the old play groups
    // have been dropped.
    KLG::assetMan()->removeAssetGroupByType(GAMESCREEN, [this, open, restart, ticket](const auto&) {
        onCompleteRemoveGameAssets(open, restart, ticket);
    });
    return true;
}

void StateEngine::onCompleteRemoveGameAssets(const PartToOpen& open, bool restart, int ticket) {
    sendState(ApplicationStates::SHOW_LOADER);
    // Registered only now, after openGame() has removed all sounds; done earlier, these would have
    // gone with the old ones.
    if (auto sounds = open.entry.soundsGroup ? open.entry.soundsGroup() : nullptr) sounds->registerWith(*KLG::soundMan());
    std::shared_ptr<TKAssetsGroup> group = open.entry.assetsGroup ? open.entry.assetsGroup() : nullptr;
    if (!group) {
        console("no asset group for chapter " + std::to_string(open.part.levelNumber), *this);
        sendState(ApplicationStates::HIDE_LOADER);
        return;
    }
    // Only the story's very first part, chapter 0 part 0, brings the tutorial picture, and only
    // while firstTuto is 1. It joins the chapter's own group, so it is loaded and dropped with it.
    if (open.part.levelNumber == 0 && open.part.partNumber == 0 && accountProxy->data().firstTuto == 1) {
        group->textures.emplace_back(AssetsENUM::TUTORIAL_FIRST);
    }
    // Noted before the load starts, so that even a failure reported from within loadGroup() is
    // recognised as this play's.
    loadingGroup_ = group->name;
    KLG::assetMan()->loadGroup(group, [this, name = group->name, open, restart, ticket](const auto&) {
        // By now the player may have asked for another screen. stale() then drops the group, and
        // nothing more may be done for this part.
        if (stale(ticket, name)) return;
        onLoadGameAssets(open, restart);
    });
}

// The second half of openGame(), reached directly when the chapter is already loaded and from the
// load's callback otherwise.
void StateEngine::onLoadGameAssets(const PartToOpen& open, bool restart) {
    // The load is over, so a later failure of some other group must not be taken for this play's.
    loadingGroup_.clear();
    sendState(ApplicationStates::HIDE_LOADER);
    // Set only here, once the chapter's group is in place, because openGame() skips the load when
    // this index matches.
    curLevelIndex = open.part.levelNumber;
    mapProxy->openNewPart(open.part.levelNumber, open.part.partNumber);

    std::shared_ptr<CGameScreenLevelLayer> level = open.entry.make();
    if (!level || !classes_.classicGameScreen) {
        console("the story play screen cannot be built", *this);
        return;
    }
    showGameScreen(gameScreenName(open.part), classes_.classicGameScreen(level), restart);
}

// Opens the part that follows the one given, and does nothing unless a story part is the current
// play. The last argument stops the old part's sounds even when the chapter stays the same.
void StateEngine::nextGame(const OpenGameParamVO& after) {
    if (!storyScreen()) return;
    openGame(mapProxy->getNextPart(after.levelNumber, after.partNumber), false, true);
}

// ---- arcade -------------------------------------------------------------------------

void StateEngine::openAnArcade(bool restart) {
    // Checked before anything is changed, so a missing factory leaves the current screen as it
    // was. A restart does not need the factory, for its groups are loaded already.
    if (!restart && !classes_.arcadeGroups) {
        console("no arcade groups", *this);
        return;
    }
    // Arcade belongs to no chapter. With -1 here, a story part opened afterwards is loaded afresh
    // rather than taken as part of a chapter still in memory.
    curLevelIndex = -1;
    const int ticket = newTicket();
    if (restart) {
        KLG::soundMan()->stopAllSounds();
        onLoadArcadeAssets(true);
        return;
    }
    leavePlay();
    KLG::soundMan()->removeAndStopAllSounds();
    sendState(ApplicationStates::SHOW_LOADER);
    StateEngineClasses::ArcadeGroups groups = classes_.arcadeGroups();
    // Kept in the engine because a restart builds its screen from this name without asking for the
    // groups again.
    arcadeBackgroundName = groups.backgroundName;
    if (groups.sounds) groups.sounds->registerWith(*KLG::soundMan());
    if (accountProxy->data().firstArcadeTuto == 1) groups.assets->textures.emplace_back(AssetsENUM::TUTORIAL_ARCADE);
    loadingGroup_ = groups.assets->name;
    KLG::assetMan()->loadGroup(groups.assets, [this, name = groups.assets->name, ticket](const auto&) {
        if (stale(ticket, name)) return;
        onLoadArcadeAssets(false);
    });
}

void StateEngine::onLoadArcadeAssets(bool restart) {
    loadingGroup_.clear();
    sendState(ApplicationStates::HIDE_LOADER);
    if (!classes_.arcadeGameScreen) {
        console("the arcade screen cannot be built", *this);
        return;
    }
    showGameScreen(ARCADE_SCREEN_NAME, classes_.arcadeGameScreen(arcadeBackgroundName), restart);
}

// ---- play control -------------------------------------------------------------------

void StateEngine::deactivated() {
    // Set before pausing: if a play is still loading there may be nothing to pause yet, and
    // showGameScreen() reads this flag to pause the play as soon as it comes up.
    deactivatedInChange_ = true;
    gamePause();
}

void StateEngine::gamePause() {
    // Sounds pause whatever is shown, menus included; only the rest depends on the kind of play.
    KLG::soundMan()->pauseAllSounds();
    if (IClassicGameScreen* story = storyScreen()) {
        auto menu = story->getInterfaceLayer();
        const std::string& mode = menu->getMode();
        // Only running play gets the pause panel. In any other mode, such as a pause or failed
        // panel already up, the mode is left alone, so a deactivation cannot replace it.
        if (mode != PlayMenuState::PLAY && mode != PlayMenuState::RESUME) return;
        // While a tutorial is shown, neither the level nor the panel is touched; only the sounds
        // have been paused.
        if (menu->tutorialShown()) return;
        story->getLevelLayer()->pause();
        menu->setMode(PlayMenuState::PAUSE);
    } else if (IArcadeGameScreen* arcade = arcadeScreen()) {
        arcade->getInterfaceLayer()->pause();
    }
}

// Undoes gamePause() for a story part. For arcade play only the sounds are resumed here.
void StateEngine::resume() {
    KLG::soundMan()->resumeAllSounds();
    if (IClassicGameScreen* story = storyScreen()) {
        story->getLevelLayer()->resume();
        story->getInterfaceLayer()->setMode(PlayMenuState::RESUME);
    }
}

void StateEngine::gameCompleted() {
    IClassicGameScreen* story = storyScreen();
    if (!story) return;
    auto menu = story->getInterfaceLayer();
    auto level = story->getLevelLayer();
    level->completed = true;
    // Copied out of the level, because showing the result may already leave the screen it belongs
    // to.
    const OpenGameParamVO part{level->gameData->levelNumber, level->gameData->partNumber};
    // The callback may capture by reference, since complete() calls it before returning and does
    // not keep it. Saving comes after it, once the next screen or panel has been asked for.
    PartCompletion(*mapProxy, *accountProxy).complete(part, menu->getScore(), [&](const PartCompletion::Result& won) {
        switch (won.next) {
            case PartCompletion::Next::StoryEnd: sendState(ApplicationStates::OPEN_ENDGAME); return;
            case PartCompletion::Next::Map: sendState(ApplicationStates::OPEN_MAP); return;
            case PartCompletion::Next::CompletedPanel:
                // Only this case pauses the level itself; in the other two, leavePlay() does it
                // when the new screen opens.
                level->pause();
                menu->showCompleted(won.bestScore);
                KLG::soundMan()->stopAllSounds();
                return;
        }
    });
}

void StateEngine::gameFailed() {
    IClassicGameScreen* story = storyScreen();
    if (!story) return;
    KLG::soundMan()->pauseAllSounds();
    story->getLevelLayer()->pause();
    story->getInterfaceLayer()->setMode(PlayMenuState::PART_FAILED);
}

void StateEngine::hidePlayPanel() {
    if (IClassicGameScreen* story = storyScreen()) story->getInterfaceLayer()->setMode(PlayMenuState::HIDE);
}

// ---- groups and sounds --------------------------------------------------------------

void StateEngine::removeCurrentGameAssets() {
    // In menus and arcade there is no chapter whose group could be dropped.
    if (curLevelIndex == -1) return;
    // The group is fetched only for its name, by which the asset manager finds the loaded one.
    if (auto group = GameGenerators::getLevelAssetsGroup(curLevelIndex)) KLG::assetMan()->removeAssetGroup(group->name);
}

void StateEngine::removeCurrentSounds() {
    if (curLevelIndex == -1) return;
    if (auto group = GameGenerators::getLevelSoundsGroup(curLevelIndex)) group->removeFrom(*KLG::soundMan());
}

// ---- helpers ------------------------------------------------------------------------

void StateEngine::showGameScreen(const std::string& name, std::shared_ptr<display::DisplayObject> screen,
                                 bool restart) {
    ApplicationRoot& r = root();
    // Set before the screen is shown, as gamePause() below finds the new play through this
    // pointer.
    r.currentGameScreen = screen;
    // A restarted part has the same name as the one it replaces, so the old screen must be
    // unregistered before the new one is added.
    if (restart) r.removeScreen(name);
    r.addScreen(name, screen);
    r.navigateScreen(name, restart);
    accountProxy->screenChanged();
    // Play that comes up while the game is away, or after it went away during the load,
    // waits for the player as play paused by the deactivation does.
    const bool away = Main::instance() && !Main::instance()->platform().host.active();
    if (away || deactivatedInChange_) gamePause();
    deactivatedInChange_ = false;
}

// Pauses and hides the current play but keeps it: the callers drop or replace currentGameScreen
// themselves. It does nothing when there is no play.
void StateEngine::leavePlay() {
    if (!root().currentGameScreen) return;
    if (IClassicGameScreen* story = storyScreen()) {
        const std::string& mode = story->getInterfaceLayer()->getMode();
        // A story part that is already paused, won or failed is not paused a second time.
        if (mode == PlayMenuState::PLAY || mode == PlayMenuState::RESUME) story->getLevelLayer()->pause();
    } else if (IArcadeGameScreen* arcade = arcadeScreen()) {
        arcade->getLevelLayer()->pause();
    }
    root().currentGameScreen->setVisible(false);
}

// Marks the start of a change of screen and outdates the loads begun before it. If a chapter loads
// under ticket 4 and the player opens the map, the ticket becomes 5, and the chapter's callback,
// still carrying 4, is turned away by stale().
int StateEngine::newTicket() {
    // Once forgotten here, the abandoned load no longer counts as the play load, so
    // onGroupFailed() ignores its failure.
    loadingGroup_.clear();
    changeFrom_ = root().screensShown();
    // A deactivation from before this change must not pause the play it leads to; only one that
    // comes during the change counts.
    deactivatedInChange_ = false;
    return ++loadTicket_;
}

void StateEngine::keepScreen() { changeFrom_.reset(); }

// More than a question: when the ticket is outdated, the group that has just loaded is also
// removed.
bool StateEngine::stale(int ticket, const std::string& groupName) {
    if (ticket == loadTicket_) return false;
    // The player went elsewhere while this group loaded: it is not kept for nothing.
    console("a load finished after leaving: " + groupName + " is dropped", *this);
    KLG::assetMan()->removeAssetGroup(groupName);
    return true;
}

void StateEngine::onGroupFailed(const AssetLoadErrorVO& failure) {
    if (failure.groupType == "ui") return;  // the start-up handles the interface atlas
    console("Load Error group " + failure.groupName + ": " + failure.error, *this);
    // Compared before newTicket() below, which clears loadingGroup_.
    const bool playLoad = failure.groupName == loadingGroup_;
    // A chapter or arcade load the player has already left: nothing waits for it, and the
    // panel shown now belongs to the screen asked for since.
    if (!playLoad && failure.groupType == GAMESCREEN) return;
    sendState(ApplicationStates::HIDE_LOADER);
    // Outdates the failed load, so a callback that still came for it would not open the play.
    if (playLoad) newTicket();
    // A menu screen that cannot load is given up; a menu screen still shown under it stays
    // (making the main menu anew there would find its group still loaded by the one shown).
    if (!playLoad && root().pendingScreen() &&
        dynamic_cast<const IBaseApplicationScreen*>(root().currentScreen().get())) {
        root().cancelPendingScreen();
        return;
    }
    // The main menu itself cannot load: there is nowhere further back to go, so the game
    // says which file it lacks and leaves, as for its interface atlas.
    if (!playLoad && failure.groupName == classes_.mainMenu.NAME && Main::instance()) {
        Main::instance()->failStartup("The game could not load its main menu (" + failure.source + ").");
        return;
    }
    // Already on the main menu: opening it again would only unregister the one shown. It
    // stays, and takes up again what the load had stopped in it.
    if (root().currentScreenName() == classes_.mainMenu.NAME) {
        keepScreen();
        if (auto* menu = dynamic_cast<BaseApplicationScreen*>(root().currentScreen().get())) menu->keptOnScreen();
        return;
    }
    // From anywhere else, the main menu is the place to fall back to.
    sendState(ApplicationStates::OPEN_MAINMENU);
}

// Null when there is no play or it is of the other kind, since dynamic_cast passes a null pointer
// through. Callers test the result to tell story from arcade.
IClassicGameScreen* StateEngine::storyScreen() const {
    return dynamic_cast<IClassicGameScreen*>(root().currentGameScreen.get());
}

IArcadeGameScreen* StateEngine::arcadeScreen() const {
    return dynamic_cast<IArcadeGameScreen*>(root().currentGameScreen.get());
}

// Throws without a root, as no state that changes screens can work then. changingScreen() and
// backLeavesGame() ask for the instance themselves and answer false instead.
ApplicationRoot& StateEngine::root() {
    ApplicationRoot* instance = ApplicationRoot::instance();
    if (!instance) throw std::logic_error("the state engine needs the application root");
    return *instance;
}
