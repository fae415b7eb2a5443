#pragma once
#include <memory>
#include <string>

#include "game/core/play/RandomIntGap.hpp"
#include "game/core/play/target/FreeTarget.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

// The numbers, art and sounds of one kind of blood-sucking fly.
struct BloodSuckerTraits {
    std::string charID;
    // Its own atlas and pictures: the first blood-sucker's or the second's.
    enum class Art { First, Second };
    Art art = Art::First;
    int mark = 50;
    std::string flightSound;
    int flightLoops = 50;
    RandomIntGap birthSpeed{10, 14};   // cruising speed drawn at birth (fraction cut)
    RandomIntGap cruiseSpeed{10, 14};  // after a point reached and a far re-target
    double farDistance = 1500;         // farther than this from its point: a new point
    int attackAfter = 6;               // dives at the head once the point count passes this
    int drinkCost = 20;
    std::string drinkSound;            // played at each drink; none when empty
    bool quietWhileFeeding = true;     // the flight sound stops as the meal starts
    // What leaving does to the flight sound: played once more, stopped (unless it is
    // escaping already), or left alone.
    enum class LeaveSound { ReplayFlight, StopFlight, None };
    LeaveSound leaveSound = LeaveSound::ReplayFlight;
    int dashes = 1;            // the touch that finds the dash count above this sends it out
    double bottomMargin = 0;   // the lowest units of the visible area it never wanders to
    bool keepsWayOut = true;   // on its way out, a point too far sends it out again
};

// The blood-sucking fly of both modes: it wanders the visible scene by steering between
// random points, then dives at the frog's head. There a fly potion drives it off;
// otherwise it stuns the frog and drinks three times, each drink costing points, before
// it leaves. It can be caught only while it flies (dashes included); a touch that misses
// makes it dash away, and after its dashes the next touch sends it out of the scene. The
// kinds differ by their traits; the mode (`Base`, the prey base of a story part or of the
// arcade, and `Layer`, its play layer) decides how a life ends (asleep again, or off the
// scene once a stage has ended).
template <class Base, class Layer>
class BloodSucker : public Base {
public:
    using Traits = BloodSuckerTraits;

    const FreeTarget& target() const { return target_; }
    // Turns the flight clip toward the point and starts the count again.
    void target(const FreeTarget& value);
    // Sends the fly out of the scene at dash speed (nothing while asleep).
    void escapeOut();

    void update() override;
    void dead() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return traits_.mark; }
    using Base::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    // Only the flight clip stops with the game: a meal goes on showing.
    void pause() override;
    void resume() override;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::MovieClip> feedingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    int feedCounter = 0;
    int feedDamageCounter = 0;
    int escapeCounter = 0;
    bool protectedSteped = false;
    int attackToCounter = 0;
    Steering steering;  // frotation (carried from life to life) and speed
    int speed() const { return int(steering.speed); }

    static constexpr int kDashSpeed = 50;
    static constexpr int kStun = 100;
    static constexpr int kDrinkEvery = 30;  // a drink when the count passes this

protected:
    // Its atlas and its two clips, the meal's hidden; the kind ends its construction.
    BloodSucker(Layer& game, RandomIntGap birthGab, const Traits& traits);

    Layer& game() const { return *game_; }

private:
    FreeTarget innerTarget(double minDistance = 60) const;
    void arrive();
    void setModeFeeding();
    void feed();

    Layer* game_;
    const Traits& traits_;
    FreeTarget target_;
};
