#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/TonguePlayLayer.hpp"
#include "platform/display/Point.hpp"

class IArcadePlayMenu;
class VisualEffector;
class ArcadeHuntChar;
class ArcadeHunterChar;
class ArcadeFrog;

// The arcade play layer as its characters and its HUD see it: the play layer's tongue,
// tip, holder and super modes, the arcade's prey and bee lists, its frog, and the calls a
// character makes on the game (a life, a penalty, a stupor). Positions are game units in
// this layer's space, angles radians, times passes of the layer's loop.
class ArcadeGameScreenGameLayer : public TonguePlayLayer {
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
    std::vector<std::shared_ptr<ArcadeHuntChar>> hunts;  // catchable characters, in contact-test order
    std::vector<std::shared_ptr<ArcadeHunterChar>> hunters;
    std::shared_ptr<ArcadeFrog> frog;

protected:
    FrogBase* tongueFrog() const override;
};
