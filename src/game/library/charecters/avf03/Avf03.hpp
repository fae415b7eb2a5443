#pragma once
#include <memory>

#include "game/core/play/CharecterSpeed.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tarnkit/math/EaseMove.hpp"

class CGameScreenLevelLayer;

// The splitting fly: it crosses from one spawn line to the other like the landing fly,
// but it is never caught whole. Asked whether it may be caught while it flies, it splits
// into three pieces that join the part's play and goes to sleep where it split; touched
// without being asked it flees whole.
class Avf03 : public HuntChar {
public:
    Avf03(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Avf03"; }

    const FlyingTarget& target() const { return target_; }
    // Turns the flight clip toward the point and starts the flight's count again.
    void target(const FlyingTarget& value);

    void update() override;
    void dead() override;
    void born() override;
    void toEscape() override;
    // The split: in flight, three pieces are made and the fly sleeps; always false.
    bool canCatchMe() override;
    int mark() const override { return 20; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    std::shared_ptr<display::MovieClip> flyingMc;
    double speed = 1;  // ease duration of the present flight, in updates
    EaseMove::Function easing = EaseMove::linearTween;
    CharecterSpeed escapingSpeed{1000, 1200};
    CharecterSpeed directFlyingSpeed{6000, 8000};

private:
    CGameScreenLevelLayer* gameLayer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    FlyingTarget target_;
};
