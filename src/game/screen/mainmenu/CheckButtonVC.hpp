#pragma once
#include <memory>
#include <string>

#include "platform/display/Button.hpp"

// A two-picture switch: it shows `checkTexture` while `check` is true and
// `nonCheckTexture` otherwise. A tap does not flip it: its owner decides.
class CheckButtonVC : public display::Button {
public:
    CheckButtonVC(std::shared_ptr<display::Texture> nonCheckTexture, std::shared_ptr<display::Texture> checkTexture,
                  std::string text = "");

    std::string_view className() const override { return "CheckButtonVC"; }

    bool check() const { return check_; }
    void check(bool value);

    std::shared_ptr<display::Texture> nonCheckTexture;
    std::shared_ptr<display::Texture> checkTexture;

private:
    bool check_ = false;
};
