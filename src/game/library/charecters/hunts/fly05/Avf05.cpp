/*
 * Runs a SecondsCrosser fly that answers a scare with a new escape and a falling dropping. born()
 * clears the count of requests, toEscape() counts and limits them, and letDroppingFall() gives the
 * dropping its place before it joins the updates.
 */
#include "game/library/charecters/hunts/fly05/Avf05.hpp"

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/fly05/Avf05_shit.hpp"
#include "tarnkit/utilities/Math2.hpp"

Avf05::Avf05(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_, RandomIntGap birthGab)
    : SecondsCrosser(game, std::move(flyAtlas_), birthGab, RandomIntGap(3, 6), true) {
    flyingMc = addClip(flyAtlas.get(), "fly05flying", 25);
    dead();
}

void Avf05::born() {
    bornOnLine();
    shitCount = 0;
    crossToOtherLine();
    setScale(Math2::randomNumberRange(0.85, 1));
    setOffFlying(*flyingMc, SoundList::FX_FLY05_PLAYING, 0);
}

void Avf05::dead() {
    sleepAgain(SoundList::FX_FLY05_PLAYING);
}

void Avf05::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    firstScare(SoundList::FX_FLY05_PLAYING, SoundList::FX_FLY05_ESCAPE);
    // Counted before the test: requests one to three pass, while the fourth makes 4 > 3 and leaves
    // the present flight as it is.
    if (++shitCount > kDroppingsPerLife) return;
    liveMode = LiveModes::ESCAPING;
    fleeFromHere();
    // The fly has not moved yet, so the dropping starts where the escape starts.
    letDroppingFall();
}

// The dropping joins the per-frame list and the holder; it is in no prey list.
void Avf05::letDroppingFall() {
    auto dropping = std::make_shared<Avf05_shit>(pictureOf(flyAtlas.get(), "fly05shit"), *gameLayer);
    dropping->place(x(), y());
    dropping->joinUpdates();
    if (gameLayer->flysHolder) gameLayer->flysHolder->addChild(dropping);
}

bool Avf05::canCatchMe() { return liveMode == LiveModes::FLYING; }

std::shared_ptr<display::Texture> Avf05::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly05dead"); }
