#pragma once
#include <memory>
#include <string>

#include "game/arcade/core/display/IArcadeGameScreen.hpp"
#include "platform/display/Sprite.hpp"

class ArcadeGameScreenGameLayer;
class PlayMenuArcadeGame;

// The arcade play screen: the play layer, and the menu layer drawn over it. The layer
// learns its menu before it reaches the stage, where it starts (and may open the first
// game's tutorial through the menu).
class ArcadeGameScreen : public display::Sprite, public IArcadeGameScreen {
public:
    ArcadeGameScreen(std::shared_ptr<ArcadeGameScreenGameLayer> level, std::shared_ptr<PlayMenuArcadeGame> gameinterface);

    // A new game on that background as the state engine makes it: the play layer, its
    // menu layer, then the screen that joins them.
    static std::shared_ptr<ArcadeGameScreen> make(const std::string& backgroundName);

    std::string_view className() const override { return "ArcadeGameScreen"; }

    std::shared_ptr<GameLayer> getLevelLayer() const override;
    std::shared_ptr<IPlayMenuArcadeGame> getInterfaceLayer() const override;

    // The play layer first, then the menu layer with its HUD and panel.
    void dispose() override;

    std::shared_ptr<ArcadeGameScreenGameLayer> levelLayer;
    std::shared_ptr<PlayMenuArcadeGame> interfaceLayer;
};
