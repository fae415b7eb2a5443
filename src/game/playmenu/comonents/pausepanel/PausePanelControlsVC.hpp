#pragma once
#include <memory>
#include <string>

#include "game/core/hud/PanelButtonRow.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"

// The button row of the story panel, laid out per mode: quit, repeat and resume on a
// pause; quit, repeat and next on a completed part; quit and repeat on a failed one. Each
// button sends its states, "repeat" and "next" with the part played; only the first tap
// after the row is shown acts.
class PausePanelControlsVC : public PanelButtonRow {
public:
    PausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas, const OpenGameParamVO& part);

    std::string_view className() const override { return "PausePanelControlsVC"; }

    void show(const std::string& mode) { realWidth = PanelButtonRow::show(mode); }

    inline static const std::string RESUME = "resume";
    inline static const std::string REPEAT = "repeat";
    inline static const std::string NEXT = "next";
    inline static const std::string QUIT = "quit";

    std::shared_ptr<display::Button> resumeButton;
    std::shared_ptr<display::Button> repeatButton;
    std::shared_ptr<display::Button> nextGameButton;
    std::shared_ptr<display::Button> quitButton;
    double realWidth = 0;
};
