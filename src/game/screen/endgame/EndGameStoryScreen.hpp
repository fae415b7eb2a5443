#pragma once
#include <memory>
#include <string>

#include "core/display/BaseApplicationScreen.hpp"
#include "game/screen/endgame/EGSAssetGroup.hpp"
#include "core/display/ScreenGroupLoad.hpp"
#include "platform/display/EventDispatcher.hpp"

// The picture that closes the story, shown once the last part is first completed. The
// whole picture is one button: its first tap returns to the main menu.
class EndGameStoryScreen : public BaseApplicationScreen {
public:
    inline static const std::string NAME = "endgame";

    EndGameStoryScreen();

    std::string_view className() const override { return "EndGameStoryScreen"; }

    // The build step, run when the group has loaded.
    void initObjects();
    void dispose() override;

    std::shared_ptr<EGSAssetGroup> assetsGroup;

private:
    void onTriggered();

    ScreenGroupLoad groupLoad_;
    display::ListenerId triggeredListener_ = 0;
};
