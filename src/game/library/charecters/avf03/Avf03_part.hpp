#pragma once
#include <memory>

#include "game/core/play/target/FreeTarget.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;

// A piece of a split fly: a small steering fly, born as it is made, that wanders through
// random points of the visible scene and then leaves. It cannot be caught in its first
// frames; a touch that does not catch it sends it out at once. It joins the part's play
// itself and takes itself out again when it ends (caught, taken, or out of the scene).
class Avf03_part : public HuntChar {
public:
    Avf03_part(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas);

    std::string_view className() const override { return "Avf03_part"; }

    const FreeTarget& target() const { return target_; }
    void target(const FreeTarget& value);
    // Sends the piece out of the scene at speed 50.
    void escapeOut();

    void update() override;
    // The end of the piece: out of the per-frame list, the prey list and the holder.
    void dead() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 40; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    std::shared_ptr<display::MovieClip> flyingMc;
    int catchCount = 0;
    int attackToCounter = 0;
    Steering steering;
    int speed() const { return int(steering.speed); }

    static constexpr int kCatchableFrom = 20;
    static constexpr int kLeaveSpeed = 50;

private:
    FreeTarget innerTarget() const;
    void arrive();

    CGameScreenLevelLayer* gameLayer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    FreeTarget target_;
};
