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
// tip, holder and super modes, the arcade's prey and bee lists, its frog, its HUD's score,
// potions and lives, and the call only an arcade character makes on the game (a life).
// Positions are game units in this layer's space, angles radians, times passes of the
// layer's loop.
class ArcadeGameScreenGameLayer : public TonguePlayLayer {
public:
    ArcadeGameScreenGameLayer() : TonguePlayLayer(arcadeNumbers()) {}

    std::string_view className() const override { return "ArcadeGameScreenGameLayer"; }

    // The arcade's loop numbers: the head turns back over 55 passes whatever the tongue's
    // speed, and the risk box reaches 100 each way (200 x 200) for 20 points.
    static const LoopNumbers& arcadeNumbers();

    // The ambience of a background; "" for one without.
    static std::string getAmbianceSound(const std::string& backgroundName);

    // Takes one life; the play layer's rules decide whether it counts.
    virtual void removeOneLife(const display::Point& position) { (void)position; }
    // A flying bee is near the tap point: its bounds meet the 200 x 200 box from 138
    // units left of and above the tap point.
    bool checkRisk() const override;
    // A potion of the HUD's.
    bool spendPotion(const std::string& id) override;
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
    // The HUD's score; a penalty changes it without ending a stage.
    std::optional<int> shownScore() const override;
    void showScore(int value) override;
    void addPotion(const std::string& id) override;
    void addOneLife() override;
};
