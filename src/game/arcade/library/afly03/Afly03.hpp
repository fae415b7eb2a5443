#pragma once
#include <array>
#include <memory>

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/hunts/av06/FruitDataVO.hpp"
#include "game/library/charecters/motion/TimedFlight.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

// The arcade's fruit fly: it crosses the scene carrying one of four fruits, in a
// straight line over seconds of step time. Caught in flight it is worth 10 plus its
// fruit. A touch that misses makes it flee, dropping two fruits of its kind six passes
// apart; its own escape costs nothing.
class Afly03 : public ArcadeHuntChar {
public:
    Afly03(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Afly03"; }

    static const std::array<FruitDataVO, 4> fruits;

    const FlyingTarget& target() const { return target_; }
    // Turns the whole fly toward the point; the leg's offset is reckoned from its start
    // and its time starts again.
    void target(const FlyingTarget& value);

    void update() override;
    void born() override;
    void dead() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 10 + fruits[std::size_t(currentFruitIndex)].mark; }
    using HuntChar::mark;
    std::shared_ptr<display::Texture> getCapturedTexture() override;

    // The step time of one pass: 1 / fps, to two decimals.
    static double timeupper();

    std::shared_ptr<display::MovieClip> flyingMc;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    std::shared_ptr<display::Sprite> fruitHolder;
    TimedFlight flight;  // start, offset, step time and duration in seconds, curve
    RandomIntGap escapingDuration{1, 2};
    RandomIntGap directFlyingDuration{3, 5};
    int currentFruitIndex = 0;
    int shitCount = 0;

private:
    // Drops a fruit of this life's kind near the fly.
    void shit();
    void emptyFruitHolder();

    FlyingTarget target_;
    // The pictures of `fruits`, in its order.
    std::array<std::shared_ptr<display::Texture>, 4> fruitPictures_;
};
