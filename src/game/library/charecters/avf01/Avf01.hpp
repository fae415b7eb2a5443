#pragma once
#include <memory>

#include "game/core/play/CharecterSpeed.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tarnkit/math/EaseMove.hpp"

class CGameScreenLevelLayer;
struct PlacePoint;

// The landing fly: born on one spawn line, it crosses to the other with a linear ease,
// sleeps a short random wait and is born again. A landable fly may instead fly to a free
// landing place, land there and stay until it is caught or scared off. It pays 35 caught
// in flight and 30 otherwise.
class Avf01 : public HuntChar {
public:
    Avf01(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas);

    std::string_view className() const override { return "Avf01"; }

    // The first sleep, at a point of spawn line 0.
    void start() override;

    const FlyingTarget& target() const { return target_; }
    // Turns the flight clip toward the point and starts the flight's count again.
    void target(const FlyingTarget& value);

    void update() override;
    void dead() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override;
    using HuntChar::mark;

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::MovieClip> landedMc;
    double speed = 1;  // ease duration of the present flight, in updates
    EaseMove::Function easing = EaseMove::linearTween;
    CharecterSpeed escapingSpeed{1000, 1200};
    CharecterSpeed directFlyingSpeed{3000, 6000};
    CharecterSpeed landingSpeed{2000, 3000};
    // The landing place the fly sits on, or last sat on when it was caught there (the
    // place stays taken while it sleeps, until its next birth); -1 for none.
    int landedPlace() const { return landedPlace_; }

private:
    PlacePoint* place(int index) const;
    void arrive();
    void freeLandedPlace();

    CGameScreenLevelLayer* gameLayer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    FlyingTarget target_;
    int landedPlace_ = -1;
};
