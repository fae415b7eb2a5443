#pragma once
#include <memory>

#include "game/library/charecters/hunts/crossing/SecondsCrosser.hpp"
#include "platform/display/MovieClip.hpp"

// The dropping fly: it crosses the scene in three to five of its seconds and pays 35
// caught. Each of the first three escape requests of a life starts its one-second escape
// again from where it is and lets a dropping fall; later requests of that life do nothing.
class Avf05 : public SecondsCrosser {
public:
    Avf05(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Avf05"; }

    void dead() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override { return 35; }
    using HuntChar::mark;

    static constexpr int kDroppingsPerLife = 3;

    std::shared_ptr<display::MovieClip> flyingMc;
    int shitCount = 0;  // escape requests of this life

protected:
    display::DisplayObject& turned() override { return *flyingMc; }

private:
    void letDroppingFall();
};
