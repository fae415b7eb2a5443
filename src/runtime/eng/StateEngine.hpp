#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/controller/GFiniteStateMachine.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/params/StateEngineClasses.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"

class AccountProxy;
class ApplicationRoot;
class GameSoundsGroup;
class IArcadeGameScreen;
class IClassicGameScreen;
class MapProxy;
struct AssetLoadErrorVO;

// The application state machine: every navigation and every change of the game's major
// state arrives here as a state string. It builds the screens and has the root show them,
// loads and releases the chapters' and the arcade's groups, opens, pauses, resumes,
// completes and fails play, and saves. Handlers run to their end; a state sent while one
// runs is handled at once, nested. Each state carries one parameter type or none:
// "pngame", "restrt" and "nextgm" an OpenGameParamVO ("nextgm" the part whose panel sent
// it), "addSound" a std::shared_ptr<GameSoundsGroup>; a state sent without its
// parameter is ignored.
class StateEngine : public GFiniteStateMachine {
public:
    // Fetches "mapxy" and "accntprx" from the facade.
    explicit StateEngine(StateEngineClasses classes);
    ~StateEngine() override;
    StateEngine(const StateEngine&) = delete;
    StateEngine& operator=(const StateEngine&) = delete;

    void setState(const std::string& state, const std::any& params = {}) override;
    std::string_view className() const override { return "StateEngine"; }

    // A screen has sent a navigating state and the next screen is not shown yet.
    bool changingScreen() const;
    // BACK may leave the game: the main menu is shown and idle (nothing played, no change
    // of screen under way). Anywhere else the game takes BACK.
    bool backLeavesGame() const;

    // The story chapter whose groups were loaded last; -1 while none is.
    int curLevelIndex = -1;
    // The background drawn for the arcade game; its restart keeps it.
    std::string arcadeBackgroundName;
    std::shared_ptr<MapProxy> mapProxy;
    std::shared_ptr<AccountProxy> accountProxy;

    // Handles one state with its parameter; false when the parameter is not the state's.
    using Handler = std::function<bool(StateEngine& engine, const std::any& params)>;

private:
    // The handler of each state, built on first use; a state it lacks is ignored.
    static const std::unordered_map<std::string, Handler>& handlers();

    void changeScreen(const StateEngineClasses::ScreenClass& screenClass);
    void openMainMenu();
    void openMap();
    void openEndGame();

    // A part and what the chapter tables give it, looked up once when it is asked for.
    struct PartToOpen {
        OpenGameParamVO part;
        GameGenerators::PartEntry entry;
    };
    // "pngame": a part chosen on the map; when it cannot open, the map stays and is told.
    void openChosenPart(const OpenGameParamVO& part);
    // False, with nothing started, when the tables lack the part.
    bool openGame(const OpenGameParamVO& gameParam, bool restart = false, bool stopSounds = false);
    void onCompleteRemoveGameAssets(const PartToOpen& open, bool restart, int ticket);
    void onLoadGameAssets(const PartToOpen& open, bool restart);
    void nextGame(const OpenGameParamVO& after);

    void openAnArcade(bool restart = false);
    void onLoadArcadeAssets(bool restart);

    // The game lost focus: play pauses, and a play screen whose load is under way comes
    // up paused.
    void deactivated();
    void gamePause();
    void resume();
    void gameCompleted();
    void gameFailed();
    void hidePlayPanel();

    void removeCurrentGameAssets();
    void removeCurrentSounds();

    // Registers and shows a play screen under its name; the screen shown before goes.
    void showGameScreen(const std::string& name, std::shared_ptr<display::DisplayObject> screen, bool restart);
    // Play is being left: the play layer stops before its textures are released, and the
    // play screen, still under the loading panel until the next screen is ready, is hidden.
    void leavePlay();
    // A new navigation: a chapter or arcade load still in flight will build nothing, and
    // the change of screen is under way until the root shows a screen.
    int newTicket();
    // The change of screen is given up: the screen shown stays and takes BACK again.
    void keepScreen();
    bool stale(int ticket, const std::string& groupName);
    void onGroupFailed(const AssetLoadErrorVO& failure);

    IClassicGameScreen* storyScreen() const;
    IArcadeGameScreen* arcadeScreen() const;
    static ApplicationRoot& root();

    StateEngineClasses classes_;
    int loadTicket_ = 0;
    // root().screensShown() when the change of screen under way began; none when none is.
    std::optional<std::uint64_t> changeFrom_;
    // The game lost focus since the navigation under way began.
    bool deactivatedInChange_ = false;
    // The chapter or arcade group being loaded; empty when none is.
    std::string loadingGroup_;
    int loadErrorListener_ = 0;
};
