#pragma once
#include <memory>
#include <string>

#include "game/core/play/RandomIntGap.hpp"
#include "game/core/play/target/FreeTarget.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// The blood-sucking fly: it wanders the visible scene by steering between random points,
// then dives at the frog's head. There a fly potion drives it off; otherwise it stuns the
// frog and drinks three times, each drink costing points, before it leaves. It can be
// caught only while it flies; a touch that misses makes it dash away, and after its dashes
// the next touch sends it out of the scene. The second kind differs only by its numbers,
// art and sounds, held in a Traits record.
class Avf02 : public HuntChar {
public:
    // The numbers and sounds of one kind of blood-sucking fly (its art is named where its
    // clips are built).
    struct Traits {
        int mark = 50;
        std::string flightSound;
        int flightLoops = 50;
        RandomIntGap birthSpeed{10, 14};   // cruising speed drawn at birth (fraction cut)
        RandomIntGap cruiseSpeed{10, 14};  // after a point reached and a far re-target
        double farDistance = 1500;         // farther than this from its point: a new point
        int attackAfter = 6;               // dives at the head once the point count passes this
        int drinkCost = 20;
        // Leaving replays the flight sound once; otherwise it only stops the flight sound.
        bool flightSoundOnLeave = true;
        int dashes = 1;  // the touch that finds the dash count above this sends it out
    };
    static const Traits& bloodSucker();

    Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab);

    std::string_view className() const override { return "Avf02"; }

    const FreeTarget& target() const { return target_; }
    // Turns the flight clip toward the point and starts the count again.
    void target(const FreeTarget& value);
    // Sends the fly out of the scene at dash speed.
    void escapeOut();

    void update() override;
    void dead() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return traits_.mark; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    void addToJugler() override;
    void pause() override;
    void resume() override;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::MovieClip> feedingMc;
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
    // The kind's own constructor fetches its atlas and builds its flight and feeding clips.
    Avf02(CGameScreenLevelLayer& game, RandomIntGap birthGab, const Traits& traits);
    void finishBuilding();

    std::shared_ptr<display::TextureAtlas> flyAtlas;

private:
    void setSpeed(RandomIntGap range) { steering.speed = int(drawSpeed(range)); }
    static double drawSpeed(RandomIntGap range);
    FreeTarget innerTarget(double minDistance = 60) const;
    FreeTarget attackTarget() const;
    void arrive();
    void setModeFeeding();
    void feed();
    bool frogStunned() const;
    bool spendPotion() const;

    CGameScreenLevelLayer* gameLayer;
    const Traits& traits_;
    FreeTarget target_;
};

// The second blood-sucking fly: more points, dearer drinks, quicker to dive, one more dash.
class Avf02B : public Avf02 {
public:
    static const Traits& secondBloodSucker();
    Avf02B(CGameScreenLevelLayer& game, RandomIntGap birthGab);
    std::string_view className() const override { return "Avf02B"; }
    std::shared_ptr<display::Texture> getCapturedTexture() override;
};
