/*
 * Builds a part button out of atlas pictures and two text fields, placed at fixed offsets within
 * the button. A new button shows neither lock nor number: its owner calls lock() to choose one of
 * them, and score() to fill in the plate.
 */
#include "game/screen/map/components/PartButtonTM.hpp"

#include <string>

#include "sys/Config.hpp"

namespace {

std::shared_ptr<display::Image> pictureAt(const display::TextureAtlas& atlas, const std::string& name, double x,
                                          double y) {
    auto image = std::make_shared<display::Image>(atlas.getTexture(name));
    image->setX(x);
    image->setY(y);
    return image;
}

// The text starts empty; score() and lock() fill it in later.
std::shared_ptr<display::TextField> label(double width, double height, double size, double x, double y) {
    auto field = std::make_shared<display::TextField>(width, height, "", Config::FONTNAME, size, 0xFFFFFF, true);
    field->setHAlign(display::HAlign::Center);
    field->setVAlign(display::VAlign::Center);
    field->setX(x);
    field->setY(y);
    return field;
}

}  // namespace

PartButtonTM::PartButtonTM(const display::TextureAtlas& uiTools, OpenGameParamVO part)
    : display::Button(uiTools.getTexture("mappartpanel")), part_(part) {
    setScaleWhenDown(1);
    buttonPicture_ = pictureAt(uiTools, "emptypartbtn", -5, -20);
    lockIcon_ = pictureAt(uiTools, "mapPartBtnLockIcon", -2, -19);
    lockIcon_->setVisible(false);
    caption = label(50, 50, 45, 11, -2);
    caption->setVisible(false);
    scoreLabel_ = label(75, 25, 20, 0, 60);
    addChild(buttonPicture_);
    addChild(lockIcon_);
    addChild(caption);
    addChild(scoreLabel_);
}

void PartButtonTM::score(int value) { scoreLabel_->setText(std::to_string(value)); }

// Part numbers count from 0 and the caption from 1, so part 0 reads "1" when unlocked. Each call
// sets every property it touches, so the button can be switched both ways.
void PartButtonTM::lock(bool value) {
    lockIcon_->setVisible(value);
    // A locked part shows no number at all, only its lock.
    caption->setText(value ? "" : std::to_string(part_.partNumber + 1));
    caption->setVisible(!value);
    setEnabled(!value);
    setAlpha(value ? 0.4 : 1.0);
}
