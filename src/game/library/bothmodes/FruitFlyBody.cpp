/*
 * Builds the layers under a fruit fly's body: dress() runs once and returns the holder, which the
 * caller keeps and passes to carry() for each new fruit.
 */
#include "game/library/bothmodes/FruitFlyBody.hpp"

#include "platform/display/Image.hpp"

std::shared_ptr<display::Sprite> FruitFlyBody::dress(display::Sprite& fly, std::shared_ptr<display::Texture> backLegs) {
    if (backLegs) {
        auto legs = std::make_shared<display::Image>(std::move(backLegs));
        legs->setX(-19);
        legs->setY(4);
        legs->setTouchable(false);
        fly.addChild(legs);
    }
    auto fruitHolder = std::make_shared<display::Sprite>();
    fruitHolder->setX(-24);
    fruitHolder->setY(14);
    fruitHolder->setTouchable(false);
    fly.addChild(fruitHolder);
    return fruitHolder;
}

void FruitFlyBody::carry(display::Sprite& fruitHolder, std::shared_ptr<display::Texture> fruit) {
    // Emptied before the null check, so a life without a picture shows no fruit left from the
    // last.
    fruitHolder.removeChildren(true);
    if (!fruit) return;
    auto picture = std::make_shared<display::Image>(std::move(fruit));
    picture->setTouchable(false);
    fruitHolder.addChild(picture);
}
