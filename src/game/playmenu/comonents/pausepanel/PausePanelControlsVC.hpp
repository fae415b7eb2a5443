#pragma once
#include <memory>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class PlayGameMenuClassic;

// The button row of the story panel, laid out per mode: quit, repeat and resume on a
// pause; quit, repeat and next on a completed part; quit and repeat on a failed one. Each
// button plays the tap sound and sends its states. Only the first tap after the row is
// shown acts: the states it sends may rebuild the whole play screen or start a load, and
// a second tap must not do that again.
class PausePanelControlsVC : public display::Sprite {
public:
    // `playMenu` is the menu that owns this row (through its panel); it tells which part
    // "repeat" plays again.
    PausePanelControlsVC(std::shared_ptr<display::TextureAtlas> mainAtlas, PlayGameMenuClassic* playMenu);

    std::string_view className() const override { return "PausePanelControlsVC"; }

    void show(const std::string& mode);
    void dispose() override;

    inline static const std::string RESUME = "resume";
    inline static const std::string REPEAT = "repeat";
    inline static const std::string NEXT = "next";
    inline static const std::string QUIT = "quit";
    static constexpr double kGap = 30;

    std::shared_ptr<display::Button> resumeButton;
    std::shared_ptr<display::Button> repeatButton;
    std::shared_ptr<display::Button> nextGameButton;
    std::shared_ptr<display::Button> quitButton;
    PlayGameMenuClassic* playMenu;
    double realWidth = 0;

private:
    void onTriggered(display::Event& event);

    bool acted_ = false;
    display::ListenerId triggeredListener_ = 0;
};
