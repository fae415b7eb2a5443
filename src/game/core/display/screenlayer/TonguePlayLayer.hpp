#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/GameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/play/PartRoster.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TouchEvent.hpp"
#include "tarnkit/math/EaseMove.hpp"

class FrogBase;
class HunterCharecter;
class HuntChar;
class IHolderMember;
class VisualEffector;

// What the story parts and the arcade have alike: the scene's three layers, the frog's
// tongue and its tip at the head, the eased shot out to its target and home again, the
// end of a shot (the frog eats or stands), the caught picture carried in the tip, the
// super modes and their tongue pictures, the bonus table, the bee test (a potion wards a
// bee off, or it stings), a catch's scoring (its points, the combo, the risk) with the
// score clamped to int, building the characters into the holder, listening to touches
// and frames, and pausing and resuming the holder's members; and what the characters ask
// of the layer they play on (stun the frog, take points at a place, spend a potion, is
// the frog stunned). How a shot is aimed, how the tip meets the prey and each mode's own
// rules (the story's countdown and spiders; the arcade's lives and non-stop bonus) stay
// each layer's own; the numbers in which the two loops differ come as a LoopNumbers
// record. Positions are game units in this layer's space, times passes of the layer's
// loop.
class TonguePlayLayer : public GameLayer {
public:
    // The numbers in which the two modes' loops differ.
    struct LoopNumbers {
        // The ease duration of the head's turn back while the tongue comes home.
        double turnBackFrames = 50;
        // The risk box: this far left of and above the catch box's top-left corner, twice
        // as wide and high.
        double riskReach = 175;
        int riskPoints = 20;
    };
    // The tongue's ease duration while the super speed is on.
    static constexpr int SUPER_SPEED = 10;

    explicit TonguePlayLayer(const LoopNumbers& numbers) : numbers_(numbers) {}

    // One pass of the layer's loop, and a touch on the layer; listened to while playing.
    virtual void loop() {}
    virtual void onTouch(const display::TouchEvent& event) { (void)event; }
    // Play begins: run once, at the layer's first arrival on the stage.
    virtual void start() {}

    // The tongue's current length (the width of its strip).
    double tangueLength() const { return tangueWidth_; }

    // ---- what the characters ask of the layer ----
    // Stuns the frog for a number of passes.
    virtual void makeFrogStupor(int duration);
    // A penalty: the HUD score falls by the amount (no floor; kept within int) and its mark
    // shows at the point, or 60 above the head.
    virtual void removeMark(int amount, std::optional<display::Point> point = std::nullopt);
    // Spends one potion of that kind ("potionbee", "potionfly"); false when there is none.
    virtual bool spendPotion(const std::string& id) { (void)id; return false; }
    // The frog is stunned (a sting, a stupor); never without a frog.
    bool frogStunned() const;

    // ---- super modes ----
    // The super speed: its green pictures and the tongue's ease of SUPER_SPEED; off again,
    // the plain pictures and the frog's own ease.
    void enableSuperSpeed();
    void disableSuperSpeed();
    // The super speed and the super tongue both end (a sting, a life lost, a bee potion).
    void endSuperModes();
    // The super tongue (catching everywhere) and its pictures, until a sting.
    virtual void enableSuperTangue();
    // A flying bee is near the current catch box: its bounds meet the risk box.
    virtual bool checkRisk() const = 0;

    std::shared_ptr<display::TextureAtlas> playCoreAtlas;
    std::shared_ptr<display::TextureAtlas> frogAtlas;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    std::shared_ptr<display::Sprite> playLayer;
    std::shared_ptr<display::Sprite> fxLayer;
    std::shared_ptr<display::Sprite> guideLayer;
    std::shared_ptr<display::Sprite> flysHolder;  // every character
    std::shared_ptr<display::Sprite> dummyHit;    // the tongue tip; its bounds are the hit box
    std::shared_ptr<display::Image> tangueLine;   // width = tongue length
    std::shared_ptr<display::Sprite> tangue;      // holder of the tongue strip, at the head
    std::shared_ptr<display::Image> dummyHitImg;  // the tip's picture
    // The last caught picture; hidden after the shot, it still widens the tip's hit box.
    std::shared_ptr<display::Image> catchFlyImg;
    display::Rectangle targetArea;  // the catch box of the current shot
    bool shoted = false;            // a shot is out
    bool toHome = false;            // the tongue is on its way back
    bool caught = false;            // something was caught during this shot
    int t = 0;                      // passes since the shot started or the tongue turned home
    int attackSpeed = 60;           // the tongue's ease duration: the frog's, or 10 under super speed
    int comboCount = 0;             // catches during the current shot
    EaseMove::Function easeMover = nullptr;
    double targetShotX = 0;
    double targetShotY = 0;
    double targetShotWidth = 0;
    std::shared_ptr<VisualEffector> sceneEffector;
    bool superSpeedEnabled = false;
    bool superTangueEnabled = false;
    bool beeProtected = false;  // a bee potion was spent during this shot
    bool onBonus = false;       // a bonus carrier is alive

protected:
    // The frog whose tongue this is; none in a layer that has not built one.
    virtual FrogBase* tongueFrog() const = 0;
    // The score the HUD shows, and showing a new one; a layer without a HUD has none.
    virtual std::optional<int> shownScore() const { return std::nullopt; }
    virtual void showScore(int value) { (void)value; }
    // The two above for a HUD that has score() and score(int).
    template <class Hud>
    static std::optional<int> scoreOf(const std::weak_ptr<Hud>& hud) {
        const auto shown = hud.lock();
        return shown ? std::optional<int>(shown->score()) : std::nullopt;
    }
    template <class Hud>
    static void showScoreOn(const std::weak_ptr<Hud>& hud, int value) {
        if (const auto shown = hud.lock()) shown->score(value);
    }
    // Points won (each award of a catch) reached the HUD.
    virtual void scoreWon() {}
    // The score changes by the points, kept within int; false without a HUD.
    bool changeScore(long long points);
    // Points won: the score changes, then scoreWon().
    void addScore(long long points);

    // The bonus table: the potions go to the HUD, the super speed and tongue start here;
    // the aim preview and the extra life only where a mode has them.
    void applyBonus(const std::string& id);
    virtual void addPotion(const std::string& id) { (void)id; }
    virtual void enableTargetForce() {}
    virtual void disableTargetForce() {}
    virtual void addOneLife() {}
    // A bonus taken at a place: applied, announced there, logged.
    void takeBonus(const std::string& id, double x, double y);

    // A catch: the carried bonus, the frog's smack, the tip carries its picture and turns
    // home (not under the super tongue), its points (shown unless it brought a bonus), the
    // combo, the risk, the mode's own award (awardCatch), then the prey dies.
    void catchHunt(const std::shared_ptr<HuntChar>& prey);
    // The combo of the present shot, from its second catch: 10 points a catch.
    void scoreCombo(double x, double y);
    // The mode's own award of a catch at (x, y), after the risk (risked: it was won).
    virtual void awardCatch(double x, double y, bool risked) { (void)x, (void)y, (void)risked; }
    // The risk test over a list of bees: a flying one whose bounds meet the risk box.
    template <class Bee>
    bool riskAmong(const std::vector<std::shared_ptr<Bee>>& bees) const {
        const display::Rectangle box{targetArea.x - numbers_.riskReach, targetArea.y - numbers_.riskReach,
                                     2 * numbers_.riskReach, 2 * numbers_.riskReach};
        for (const auto& bee : bees) {
            if (bee->liveMode == LiveModes::FLYING && bee->getBounds(this).intersects(box)) return true;
        }
        return false;
    }
    // One row of a mode's character table (a CharacterTable): `count` prey of `kind`
    // built by `self`, the layer, with their wait range, into `list`. False when the table
    // builds no such kind.
    template <class Self, class Table, class Prey>
    bool addRow(Self& self, const Table& table, std::vector<std::shared_ptr<Prey>>& list, PreyKind kind, int count,
                RandomIntGap gap) {
        const auto builder = table.prey.find(kind);
        if (builder == table.prey.end() || !builder->second) return false;
        addMembers(list, count, [&] { return builder->second(self, flyAtlas, gap); });
        return true;
    }
    // `count` characters from `make` (one it makes as none is left out), each in turn into
    // the holder, the per-frame list and `list`; prey never land unless the roster says so.
    template <class Member, class Make>
    void addMembers(std::vector<std::shared_ptr<Member>>& list, int count, const Make& make) {
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<Member> member = make();
            if (!member) continue;
            if constexpr (requires { member->landable; }) member->landable = false;
            flysHolder->addChild(member);
            member->joinUpdates();
            list.push_back(member);
        }
    }

    // The three layers of the scene, bottom to top, and the tongue's easing curve.
    void buildLayers();
    // The tongue (its strip "frogTangue", length 0) and the tip (hidden, holding the
    // picture "tangueHitter" and the caught picture, at first the same and hidden), both
    // at the head, added to the play layer.
    void buildTongue();
    // The frog at the record's frog location, taking no touches, on the play layer.
    void placeFrog(const std::shared_ptr<FrogBase>& frog);
    // Play starts at the layer's first arrival on the stage.
    void startOnFirstArrival();

    // The outcome of one eased step of a shot that is out.
    enum class TongueStep { Moving, TurnedAtFarEnd, Home };
    // Moves the tip and the tongue one eased step toward their target; at the far end the
    // tongue turns home; on the way home the head eases back to standing over the
    // record's turnBackFrames, and a tongue shorter than 1 ends the shot. The contact tests
    // run only after a step that answers Moving.
    TongueStep moveTongue();
    // The tongue heads for the head from where it is.
    void turnHome();
    // The shot is over: the tongue and tip at home, hidden, the frog eats or stands.
    void endShot();
    void setTangueLength(double length);
    // The tongue's ease at the current pass; the progress stops at 1, so a duration
    // shortened in mid-flight (the super speed) cannot carry the tongue past its target.
    double eased(double from, double change, double duration) const;

    // The tip carries this picture of a catch from now on, upright.
    void carryInTip(std::shared_ptr<display::Image> picture);
    // New pictures for the tongue's strip and the tip (a missing one is not changed); the
    // strip keeps its length.
    void showTonguePictures(std::shared_ptr<display::Texture> tongue, std::shared_ptr<display::Texture> tip);
    // Gives the image a picture; a missing picture leaves the image as it was and writes
    // an error line.
    void showPicture(const std::shared_ptr<display::Image>& image, std::shared_ptr<display::Texture> picture) const;
    // A picture centred on its owner (pivot at half its size, rounded down).
    static std::shared_ptr<display::Image> centredImage(std::shared_ptr<display::Texture> picture);

    // A catch's bonus, if it carries one: applied, announced at the prey, the carrier
    // gone. Answers whether there was one.
    bool checkBonus(const HuntChar& prey);
    // The bee test over a list of bees, the count read anew at each step. A bee that is
    // flying or stinging and meets the tip, while the frog is not stunned and no bee potion
    // was spent in this shot, is warded off by a bee potion when the HUD has one (the test
    // ends there) or stings, which ends the aim preview and the super modes.
    template <class Bee>
    void seekBees(const std::vector<std::shared_ptr<Bee>>& bees) {
        for (std::size_t i = 0; i < bees.size(); ++i) {
            const auto bee = bees[i];
            // A bee waiting for its birth is not in the scene, wherever it stands.
            if (bee->liveMode != LiveModes::FLYING && bee->liveMode != LiveModes::ATTACK) continue;
            const display::Rectangle tip = dummyHit->getBounds(this);
            if (!bee->getBounds(this).intersects(tip) || frogStunned() || beeProtected) continue;
            if (wardOffBee()) return;
            stingFrog(*bee, tip);
            disableTargetForce();
            endSuperModes();
        }
    }
    // Spends a bee potion, if the HUD has one: the bees are passed over until the tongue is
    // home, and the mode's own beeWardedOff follows. Answers whether one was spent.
    bool wardOffBee();
    // What a mode adds when a bee potion wards off a bee.
    virtual void beeWardedOff() {}
    // A bee met the tip: it stings beside the tip, the shock shows above the head and
    // the frog is stunned by its sting until the shock goes.
    void stingFrog(HunterCharecter& bee, const display::Rectangle& tip);
    // A penalty's mark at the point, or 60 above the head.
    void showPenaltyMark(int amount, std::optional<display::Point> point);

    // Touches and frames, each added only when absent.
    void listen();
    void stopListening();
    // Each member of the holder, last first.
    void eachMemberLastFirst(const std::function<void(IHolderMember&)>& act);
    // No more touches or frames; every member of the holder pauses, last first.
    void pausePlay();
    // Every member of the holder resumes, last first.
    void resumeHolder();
    // The holder's members (last first), the holder, the frog and the three layers are
    // removed and released; no more arrival, touches, frames or per-frame steps.
    void disposeScene();

private:
    LoopNumbers numbers_;
    double tangueWidth_ = 0;
    display::ListenerId addedListener_ = 0;
    display::ListenerId touchListener_ = 0;
    display::ListenerId frameListener_ = 0;
};
