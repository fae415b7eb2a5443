#pragma once
#include <memory>

#include "game/library/charecters/hunts/crossing/SecondsCrosser.hpp"
#include "platform/display/MovieClip.hpp"

// The blinking fly: it crosses the scene in three to six seconds and, while it flies,
// shows fully for a while, fades out in three steps, stays unseen a little longer and
// shows again at once. Caught unseen it pays 40, otherwise 35. Scared, it flees fully
// shown in one second, and every further touch starts the escape again.
class Avf04 : public SecondsCrosser {
public:
    Avf04(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas, RandomIntGap birthGab);

    std::string_view className() const override { return "Avf04"; }

    void dead() override;
    std::shared_ptr<display::Texture> getCapturedTexture() override;
    void born() override;
    void toEscape() override;
    bool canCatchMe() override;
    int mark() const override;
    using HuntChar::mark;

    std::shared_ptr<display::MovieClip> flyingMc;
    int ht = 0;            // updates since the last blink switch; counts on while asleep
    int showTime = 0;      // length of the present blink phase
    int showBaseTime = 0;  // length of every shown phase of this life
    bool toHide = false;   // fading out or unseen

protected:
    display::DisplayObject& turned() override { return *flyingMc; }
    // The blink.
    void inFlight() override;
    // The blink counter counts on while the fly sleeps.
    void everyUpdate() override { ++ht; }
};
