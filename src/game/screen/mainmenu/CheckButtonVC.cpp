/*
 * Keeps the switch's flag and its picture in step.
 */
#include "game/screen/mainmenu/CheckButtonVC.hpp"

#include <utility>

// The base is initialised first and copies nonCheck; the member may then take it by move.
CheckButtonVC::CheckButtonVC(std::shared_ptr<display::Texture> nonCheck, std::shared_ptr<display::Texture> checked,
                             std::string text)
    : display::Button(nonCheck, std::move(text)), nonCheckTexture(std::move(nonCheck)), checkTexture(std::move(checked)) {}

void CheckButtonVC::check(bool value) {
    check_ = value;
    setUpState(value ? checkTexture : nonCheckTexture);
}
