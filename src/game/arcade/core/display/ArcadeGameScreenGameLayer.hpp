#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/GameLayer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "tarnkit/math/EaseMove.hpp"

class IArcadePlayMenu;
class VisualEffector;
class ArcadeHuntChar;
class ArcadeHunterChar;
class ArcadeFrog;

// The arcade play layer as its characters and its HUD see it: the scene's holder, the
// tongue and its tip, the super modes, the prey and bee lists, the frog, and the calls a
// character makes on the game (a life, a penalty, a stupor). Positions are game units in
// this layer's space, angles radians, times passes of the layer's loop.
class ArcadeGameScreenGameLayer : public GameLayer {
public:
    std::string_view className() const override { return "ArcadeGameScreenGameLayer"; }

    // The ambience of a background; "" for one without.
    static std::string getAmbianceSound(const std::string& backgroundName);

    // Takes one life; the play layer's rules decide whether it counts.
    virtual void removeOneLife(const display::Point& position) { (void)position; }
    // A penalty: the HUD score falls by the amount (no floor) and its mark shows at the
    // point, or above the head. It never ends a stage.
    virtual void removeMark(int amount, std::optional<display::Point> point = std::nullopt);
    // Stuns the frog for a number of passes.
    virtual void makeFrogStupor(int duration) { (void)duration; }
    void pause() override {}
    // Resumes every member of the holder, last first.
    void resume() override;

    // The HUD of the same screen, which owns it; set by the screen.
    std::weak_ptr<IArcadePlayMenu> playMenu;
    std::shared_ptr<display::Sprite> flysHolder;  // every character; made when play starts
    std::shared_ptr<display::Sprite> dummyHit;    // the tongue tip; its bounds are the hit box
    std::shared_ptr<display::Image> tangueLine;   // width = tongue length
    std::shared_ptr<display::Sprite> tangue;      // holder of the tongue strip, at the head
    bool shoted = false;                          // a shot is out
    EaseMove::Function easeMover = nullptr;
    double targetShotX = 0;
    double targetShotY = 0;
    double targetShotWidth = 0;
    std::shared_ptr<VisualEffector> sceneEffector;
    std::shared_ptr<display::Image> dummyHitImg;
    bool superSpeedEnabled = false;
    bool superTangueEnabled = false;
    bool beeProtected = false;  // a bee potion was spent during this shot
    std::vector<std::shared_ptr<ArcadeHuntChar>> hunts;  // catchable characters, in contact-test order
    std::vector<std::shared_ptr<ArcadeHunterChar>> hunters;
    std::shared_ptr<ArcadeFrog> frog;
    bool onBonus = false;  // a bonus carrier is alive
};
