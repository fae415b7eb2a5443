/*
 * Scrolls two images of one texture from an enterFrame listener that start() adds and dispose()
 * removes. Call setRight() before start(): with `right` still 0 both clouds would begin on top of
 * each other.
 */
#include "game/screen/mainmenu/CloudAnima.hpp"

#include "console.hpp"

CloudAnima::CloudAnima(std::shared_ptr<display::Texture> cloudTexture)
    : firstCloud(std::make_shared<display::Image>(cloudTexture)),
      secondCloud(std::make_shared<display::Image>(cloudTexture)) {
    addChild(firstCloud);
    addChild(secondCloud);
    setVisible(false);
}

void CloudAnima::start() {
    setVisible(true);
    firstCloud->setX(0);
    secondCloud->setX(right);
    // A repeated start resets the positions but adds no second listener, which would double the
    // speed.
    if (frameListener_ == 0) frameListener_ = addEventListener("enterFrame", [this](display::Event&) { update(); });
}

void CloudAnima::update() {
    firstCloud->setX(firstCloud->x() - 1);
    secondCloud->setX(secondCloud->x() - 1);
    // Only the cloud further left can have left the band; the second wins a tie.
    display::Image& last = firstCloud->x() < secondCloud->x() ? *firstCloud : *secondCloud;
    // With a width of 300, x = -300 stays and -301 jumps to `right`.
    if (last.x() < -last.width()) last.setX(right);
}

void CloudAnima::dispose() {
    if (frameListener_ != 0) removeEventListener("enterFrame", frameListener_);
    frameListener_ = 0;
    console("Disposed : ", *this);
    display::Sprite::dispose();
}
