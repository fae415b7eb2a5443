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
    void loop();
    // A tap: the shot goes where the finger is lifted, above the head line.
    void onTouch(const display::TouchEvent& event);
    // The first arrival on the stage: the frog, the listeners, the schedule, the holder,
    // stage 0, the ambience and, on the first arcade game ever, the tutorial.
    void start();
    void pause() override;
    void resume() override;
    void dispose() override;

    // A flying bee is near the tap point: its bounds meet the 200 x 200 box from 138
    // units left of and above the tap point.
    bool checkRisk() const;
    // One life, at most two between two turns of the tongue at its far end.
    void removeOneLife(const display::Point& position) override;
    void makeFrogStupor(int duration) override;

    double tangueLength() const { return tangueWidth_; }
    const std::string& background() const { return backgroundName; }

    // The state of the game, read by the HUD's tests and the bench.
    int t = 0;               // passes since the shot started or the tongue turned home
    bool toHome = false;     // the tongue is on its way back
    display::Rectangle targetArea;  // the catch box: 76 x 76 about the tap point
    int attackSpeed = 60;    // the tongue's ease duration: the frog's, or 10 under super speed
    std::shared_ptr<display::Image> catchFlyImg;
    bool caught = false;
    std::shared_ptr<display::Sprite> playLayer;
    std::shared_ptr<display::Sprite> fxLayer;
    std::shared_ptr<display::Sprite> guideLayer;
    int huntTotal = 0;
    int comboCount = 0;
    std::shared_ptr<display::TextureAtlas> frogAtlas;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    std::shared_ptr<display::TextureAtlas> playCoreAtlas;
    std::shared_ptr<StageStoryManager> storyMan;
    // The game clock, in ms, at the last catch; the first catch of a game starts a streak.
    long long lastHitTime = -1000000;
    int nonStopCount = 0;
    int removedOneShot = 0;
    int inStoryIndex = 0;

    // The super tongue's look and its catching everywhere, until a loss, a sting or a
    // spent bee potion.
    void enableSuperTangue();
    void enableSuperSpeed();
    void disableSuperSpeed();

private:
    void listen();
    void stopListening();
    void seekCheckForHuntContact();
    void seekCheckForHunterContact();
    bool checkBonus(const ArcadeHuntChar& prey);
    void catchHunt(std::shared_ptr<ArcadeHuntChar> prey);
    void addScore(long long value);
    void turnHome();
    void endShot();
    void setTangueLength(double length);
    double eased(double from, double change, double duration) const;
    void showPicture(const std::shared_ptr<display::Image>& image, std::shared_ptr<display::Texture> picture) const;
    long long clockMs() const;

    void onEndStage(int index);
    void startNewStory();
    void onRemovedFly(const display::Event& event);
    void initStory(const StoryStage& stage);

    std::string backgroundName;
    std::shared_ptr<AccountProxy> accountProxy;
    ArcadeCharacterFactory characters_;
    double tangueWidth_ = 0;
    long long passes_ = 0;
    bool started_ = false;
    display::ListenerId addedListener_ = 0;
    display::ListenerId touchListener_ = 0;
    display::ListenerId frameListener_ = 0;
    display::ListenerId endStageListener_ = 0;
    display::ListenerId removedListener_ = 0;
};
