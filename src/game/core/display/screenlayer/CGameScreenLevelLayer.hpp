#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/TonguePlayLayer.hpp"
#include "game/core/play/CharacterFactory.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/PartRoster.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tarnkit/math/EaseMove.hpp"

class PlayGameMenuClassic;
class VisualEffector;
class GreenFrog;
class HuntChar;
class HunterCharecter;
class BonusEmitter;
class SpiderParticle;

// Every story part: the play state that the loop, the frog, the characters and the HUD
// read and write, the operations they call (the risk test, the free landing place, the
// aim geometry, the penalty, the stupor, pause and resume, the super tongue and the
// part-start hook with its full-screen advert rule), and the one story loop itself:
// set-up from a part record and a roster, aiming and shooting, the tongue's flight, the
// contact tests, catching and scoring, bonuses and stings, disposal. Positions are game
// units in this layer's space, angles radians, times passes of the loop.
class CGameScreenLevelLayer : public TonguePlayLayer {
public:
    // A part with nothing built (stand-ins of the frame's tests).
    CGameScreenLevelLayer() : TonguePlayLayer(storyNumbers()) { attackSpeed = 80; }
    // Builds the whole scene of a part from its record and roster; the characters come
    // from the factory's table. The part starts when it is first added to the stage.
    CGameScreenLevelLayer(std::shared_ptr<CGamePartData> record, PartRoster roster,
                          const CharacterFactory& characters = CharacterFactory::story());
    ~CGameScreenLevelLayer() override;

    std::string_view className() const override { return "CGameScreenLevelLayer"; }

    // One pass of the story loop: the tongue's eased step, the contact tests, then the
    // per-frame list.
    void loop() override;
    // Aiming ("moved") and shooting (the release of an armed pull).
    void onTouch(const display::TouchEvent& event) override;
    // The first addition to the stage: starts the characters, the ambience and the frog,
    // then listens to touches and frames.
    void start() override;
    void seekCheckForHunterContact();
    void seekCheckForHuntContact();
    void seekCheckForBonusContact();
    // The aim preview: shown where a pull would shoot, until a sting.
    void enableTargetForce() override;
    void disableTargetForce() override;
    void dispose() override;

    // A flying bee is near the current catch box: its bounds meet the box 350 wide and
    // high centred on the catch box's top-left corner.
    bool checkRisk() const override;
    // A random free landing place as a landing target; none when every place is full.
    // The place is not marked full here: the lander does that.
    virtual std::optional<FlyingTarget> getFreePlaceTarget();
    // From the pull (rubber's rotation, rubberLine's width) and the aim box: the longest
    // pull and shot in this direction, then the shot's length and point.
    virtual void calculateAndCheckLimtes();
    // Longest pull through the right side, the left side, the bottom of the aim box.
    virtual void cutRightSide(double rad);
    virtual void cutLeftSide(double rad);
    virtual void cutBottom(double rad);
    // Longest shot through the left side, the top, the right side of the aim box.
    virtual void cutUpLeft(double rad);
    virtual void cutUpUp(double rad);
    virtual void cutUpRight(double rad);
    // Stuns the frog for a number of frames: the marker, the pull line and the aim preview
    // go; an armed pull stays armed.
    void makeFrogStupor(int duration) override;
    // A potion of the HUD's.
    bool spendPotion(const std::string& id) override;
    // Stops listening to touches and frames and pauses every holder member, last first.
    // Clips on the animation clock go on.
    void pause() override;
    // Listens again, hides the tip, marker and pull line, sets the tongue length to 0 and
    // resumes every holder member, last first. A shot in flight goes on.
    void resume() override;
    // The part-start hook, run once when the part starts: asks for a full-screen advert
    // at the parts that show one.
    virtual void started();

    // The parts whose start asks for a full-screen advert: A6, and the second, fifth and
    // eighth part of every later chapter.
    static bool showsAdvertAtStart(int levelNumber, int partNumber);

    // The aim box and its limit angles, from the visible area and the head, its left edge
    // at x = aimMargin of the game area. Set once when the part is built.
    void calculateAimBox(const display::Rectangle& visibleArea, double aimMargin);

    // The HUD of the same screen, which owns it; set by the screen after the part is built.
    std::weak_ptr<PlayGameMenuClassic> playMenu;
    std::shared_ptr<display::Image> cannon;      // the touch marker
    std::shared_ptr<display::Sprite> rubber;     // holder of the pull line; rotation = pull angle
    std::shared_ptr<display::Image> rubberLine;  // width = pull length
    double upperMaxLength = 0;
    double bottomMaxLength = 0;
    std::shared_ptr<display::Image> targetForce;  // the aim preview, while there is one
    std::shared_ptr<BonusEmitter> bonusHolderEmitter;
    double brA = 0;  // head to the aim box's right edge
    double bbB = 0;  // head to its bottom edge
    double blA = 0;  // head to its left edge
    double ubB = 0;  // head to its top edge
    double bLimitBeginRad = 0;
    double bLimitEndRad = 0;
    double uLimitBeginRad = 0;
    double uLimitEndRad = 0;
    std::vector<std::shared_ptr<HuntChar>> hunts;  // catchable characters, in contact-test order
    std::shared_ptr<GreenFrog> frog;
    bool completed = false;
    static constexpr int riskPoint = 20;
    // The story's loop numbers: the head turns back over 50 passes, the risk box reaches
    // 175 each way and is worth riskPoint.
    static const LoopNumbers& storyNumbers();
    std::vector<std::shared_ptr<HunterCharecter>> hunters;
    int targetxw = 50;
    int targetw = 100;
    int targeth = 100;

    // Members of the story part.
    bool touchBegan = false; // a pull is armed
    std::shared_ptr<display::MovieClip> turtleChar;

    const PartRoster& roster() const { return roster_; }

protected:
    FrogBase* tongueFrog() const override;
    std::optional<int> shownScore() const override;
    void showScore(int value) override;
    void addPotion(const std::string& id) override;

private:
    void initResources();
    void initScene();
    void initHelpers();
    void initHunts(const CharacterFactory& characters);
    void initBonusEmitter(const CharacterFactory& characters);
    void initHunters(const CharacterFactory& characters);
    void initCalculates();

    void catchSpider(const std::shared_ptr<SpiderParticle>& spider);

    PartRoster roster_;
    bool started_ = false;
};
