#pragma once
#include <array>
#include <memory>

#include "game/library/charecters/hunts/av06/FruitDataVO.hpp"
#include "game/library/charecters/hunts/crossing/SecondsCrosser.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

// The fruit-carrying fly: at each birth it takes one of four fruits under its body and
// crosses in three or four of its seconds; caught it pays 30 and the fruit is lost.
// Scared, it flees in one second, and the first escape request of a life lets its fruit
// fall as a prey of its own, worth the fruit's value.
class Avf06 : public SecondsCrosser {
public:
    Avf06(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Avf06"; }

    void dead() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 30; }
    using HuntChar::mark;

    // The fruit kinds, each as likely: pictures av06fruit1 to av06fruit4, worth 25, 35,
    // 40 and 50 caught as they fall.
    static const std::array<FruitDataVO, 4> fruits;

    std::shared_ptr<display::Sprite> fruitHolder;
    std::shared_ptr<display::MovieClip> flyingMc;
    int currentFruitIndex = 0;
    int shitCount = 0;  // fruits dropped in this life

protected:
    // Legs and fruit turn with the body.
    display::DisplayObject& turned() override { return *this; }

private:
    void dropFruit();
    void removeCarriedFruit();
};
