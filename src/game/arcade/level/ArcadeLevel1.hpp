#pragma once
#include <memory>
#include <string>

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/level/stage/ArcadeCharacterFactory.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TouchEvent.hpp"

class AccountProxy;
class StageStoryManager;
struct StoryStage;

// The arcade game: the pond, the frog, its tongue and the characters of the current
// stage. A tap above the head line shoots the tongue straight at it; the tip catches,
// scares or is stung, and the catches score through the HUD and drive the schedule,
// whose stages replace each other as the score grows. It starts when it first reaches
// the stage.
class ArcadeLevel1 final : public ArcadeGameScreenGameLayer {
public:
    explicit ArcadeLevel1(std::string backgroundName,
                          const ArcadeCharacterFactory& characters = ArcadeCharacterFactory::standard());
    ~ArcadeLevel1() override;

    std::string_view className() const override { return "ArcadeLevel1"; }

    // One pass: the tongue's eased step, the prey and bee tests, then the per-frame list.
    void loop() override;
    // A tap: the shot goes where the finger is lifted, above the head line.
    void onTouch(const display::TouchEvent& event) override;
    // The first arrival on the stage: the frog, the listeners, the schedule, the holder,
    // stage 0, the ambience and, on the first arcade game ever, the tutorial.
    void start() override;
    void pause() override;
    void resume() override;
    void dispose() override;

    // One life, at most two between two turns of the tongue at its far end.
    void removeOneLife(const display::Point& position) override;

    const std::string& background() const { return backgroundName; }

    // The state of the game, read by the HUD's tests and the bench.
    int huntTotal = 0;
    std::shared_ptr<StageStoryManager> storyMan;
    // The host's millisecond clock at the last catch; the first catch of a game starts a
    // streak.
    long long lastHitTime = -1000000;
    int nonStopCount = 0;
    int removedOneShot = 0;
    int inStoryIndex = 0;

private:
    void seekCheckForHuntContact();
    void seekCheckForHunterContact();
    void beeWardedOff() override;
    // The non-stop bonus: a third catch within 950 ms of each other and after.
    void awardCatch(double x, double y, bool risked) override;
    // Each award reaches the schedule.
    void scoreWon() override;
    // The host's millisecond clock, which also runs while the game is paused, under the
    // tutorial or behind a panel.
    long long clockMs() const;

    void onEndStage(int index);
    void startNewStory();
    void onRemovedFly(const display::Event& event);
    void initStory(const StoryStage& stage);

    std::string backgroundName;
    std::shared_ptr<AccountProxy> accountProxy;
    ArcadeCharacterFactory characters_;
    bool started_ = false;
    display::ListenerId endStageListener_ = 0;
    display::ListenerId removedListener_ = 0;
};
