#pragma once
#include <memory>

#include "game/core/display/screens/IClassicGameScreen.hpp"
#include "platform/display/Sprite.hpp"

class CGameScreenLevelLayer;
class PlayGameMenuClassic;

// The story play screen: the part, and its play menu drawn over it. The part is the first
// child, so it is on the stage (and starts) before the play menu opens a first-play
// tutorial over it.
class ClassicGameScreen : public display::Sprite, public IClassicGameScreen {
public:
    ClassicGameScreen(std::shared_ptr<CGameScreenLevelLayer> level, std::shared_ptr<PlayGameMenuClassic> gameinterface);

    // The screen of a part as the state engine makes it: its play menu first, then the
    // screen that joins the two.
    static std::shared_ptr<ClassicGameScreen> make(std::shared_ptr<CGameScreenLevelLayer> level);

    std::string_view className() const override { return "ClassicGameScreen"; }

    std::shared_ptr<CGameScreenLevelLayer> getLevelLayer() const override { return levelLayer; }
    std::shared_ptr<IPlayGameMenuClassic> getInterfaceLayer() const override;

    void dispose() override;

    std::shared_ptr<PlayGameMenuClassic> interfaceLayer;
    std::shared_ptr<CGameScreenLevelLayer> levelLayer;
};
