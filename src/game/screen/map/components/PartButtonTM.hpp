#pragma once
#include <memory>

#include "platform/display/Button.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

// One part of a chapter on its island: a lily pad with the part's number above a plate
// with its best score, or a lock icon while the part is not open. It keeps its size
// while pressed. It carries the chapter and part it opens.
class PartButtonTM : public display::Button {
public:
    PartButtonTM(const display::TextureAtlas& uiTools, OpenGameParamVO part);

    std::string_view className() const override { return "PartButtonTM"; }

    void score(int value);
    // Locked: lock icon shown, disabled, faded to 0.4. Unlocked: icon hidden, enabled, opaque.
    void lock(bool value);

    const OpenGameParamVO& part() const { return part_; }

    std::shared_ptr<display::TextField> caption;

    const std::shared_ptr<display::TextField>& scoreLabel() const { return scoreLabel_; }
    const std::shared_ptr<display::Image>& lockIcon() const { return lockIcon_; }

private:
    OpenGameParamVO part_;
    std::shared_ptr<display::Image> buttonPicture_;
    std::shared_ptr<display::Image> lockIcon_;
    std::shared_ptr<display::TextField> scoreLabel_;
};
