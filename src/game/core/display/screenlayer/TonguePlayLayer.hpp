#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/display/screenlayer/GameLayer.hpp"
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
// tongue's pictures of the super modes, a bonus taken from a catch, listening to touches
// and frames, and pausing and resuming the holder's members. How a shot is aimed, what the
// tip meets and what a catch is worth stay each layer's own. Positions are game units in
// this layer's space, times passes of the layer's loop.
class TonguePlayLayer : public GameLayer {
public:
    // One pass of the layer's loop, and a touch on the layer; listened to while playing.
    virtual void loop() {}
    virtual void onTouch(const display::TouchEvent& event) { (void)event; }
    // Play begins: run once, at the layer's first arrival on the stage.
    virtual void start() {}

    // The tongue's current length (the width of its strip).
    double tangueLength() const { return tangueWidth_; }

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
    // What a bonus taken from a catch does; each layer has its own table.
    virtual void applyBonus(const std::string& id) { (void)id; }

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
    // tongue turns home; on the way home the head eases back to standing over
    // `turnBackFrames`, and a tongue shorter than 1 ends the shot. The contact tests run
    // only after a step that answers Moving.
    TongueStep moveTongue(double turnBackFrames);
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
    double tangueWidth_ = 0;
    display::ListenerId addedListener_ = 0;
    display::ListenerId touchListener_ = 0;
    display::ListenerId frameListener_ = 0;
};
